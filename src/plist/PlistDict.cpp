#include "plist/PlistDict.h"
