#pragma once

#include <QString>

namespace velk {

// Converts a property-list file in place between the XML and the binary
// form through the platform's converter: `plutil` where it exists,
// otherwise `plistutil`. Each is started as a program with an argument
// list, never through a shell, and its outcome is checked.
class PlistConverter {
public:
    enum class Format { Xml, Binary };
    enum class Tool { Plutil, Plistutil };

    // False with the reason in why when the conversion did not happen or
    // its output is not a whole property list; the file is then as it was.
    static bool Convert(const QString &path, Format format, QString *why);

    // Tests pick the program and how it is driven; an empty program goes
    // back to looking for plutil and then plistutil.
    static void UseProgram(const QString &program, Tool tool);

private:
    static bool runPlutil(const QString &program, const QString &path, Format format, QString *why);
    static bool runPlistutil(const QString &program, const QString &path, Format format, QString *why);
    static bool run(const QString &program, const QStringList &args, QString *why);
};

} // namespace velk
