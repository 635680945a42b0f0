#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace velk::test {

// The frames, as the radio cut them after each FDh, that are not whole
// frames to the radio: FE FE 70 00, a command, no FDh or FEh until the end
// byte. A value that put FDh into a frame shows as a frame cut short and a
// rest without its preamble. Hex text, for readable failures.
inline QStringList NotWholeFrames(const QList<QByteArray> &frames)
{
    const QByteArray head = QByteArray::fromHex("FEFE7000");
    QStringList broken;
    for (const QByteArray &frame : frames) {
        const QByteArray inside = frame.mid(head.size(), frame.size() - head.size() - 1);
        const bool whole = frame.size() > head.size() + 1 && frame.startsWith(head) && frame.endsWith('\xFD')
                           && !inside.contains('\xFD') && !inside.contains('\xFE');
        if (!whole)
            broken << QString::fromLatin1(frame.toHex(' ').toUpper());
    }
    return broken;
}

} // namespace velk::test
