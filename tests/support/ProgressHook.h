#pragma once

#include <QObject>
#include <QProgressBar>

#include <functional>
#include <memory>

namespace velk::test {

// Runs action each time the bar reaches value, in the middle of a transfer.
// The count it returns tells whether the hook ran at all: a test that relies
// on it asserts the count.
inline std::shared_ptr<int> AtProgress(QProgressBar *bar, int value, std::function<void()> action)
{
    auto runs = std::make_shared<int>(0);
    QObject::connect(bar, &QProgressBar::valueChanged, [=](int reached) {
        if (reached != value)
            return;
        ++*runs;
        action();
    });
    return runs;
}

} // namespace velk::test
