#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <type_traits>

// Work that runs on a worker thread still has to ask the user now and then (a message, a
// question): whatever touches a widget or an object of the GUI thread goes there.
namespace GuiThread {

inline bool isCurrent()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// Runs f on the thread of the application object and gives its result: at once on that thread,
// from any other by a blocking queued call (the caller waits; that thread must be running its
// events, as it does while a ProgressDialog runs a job).
template <typename F>
auto call(F f) -> decltype(f())
{
    using Result = decltype(f());
    if (isCurrent())
        return f();
    if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(f), Qt::BlockingQueuedConnection);
    } else {
        Result result{};
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&result, &f] { result = f(); }, Qt::BlockingQueuedConnection);
        return result;
    }
}

} // namespace GuiThread
