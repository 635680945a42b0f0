#include "link/Codecs.h"
