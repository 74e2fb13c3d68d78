#pragma once

#include "video/stillpicture.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>

#include <deque>
#include <thread>

// The pictures a player at rest shows, decoded on a thread of their own (see StillDecoder), so
// that the window stays responsive while a picture far from a key picture is decoded. Requests
// are answered in order; a request for a position makes those still waiting pointless and
// replaces them, and only the answer to the latest request is delivered: picture and position
// change together, once the picture is there.
class StillFrames : public QObject
{
    Q_OBJECT

public:
    explicit StillFrames(QObject *parent = nullptr);
    // Waits for the picture being decoded.
    ~StillFrames() override;

    // The video to take pictures from (empty: none); forgets the current picture.
    void setFile(const QString &path);
    QString file() const { return m_path; }

    // The picture due at positionMs, the first one from positionMs on (a jump), the first one of
    // the video, or the one after or before the current one.
    void requestAt(qint64 positionMs);
    void requestFrom(qint64 positionMs);
    void requestFirst() { requestAt(0); }
    void requestNext();
    void requestPrevious();
    // Drops the requests not answered yet; the current picture stays.
    void cancel();
    // Forgets the current picture (it is no longer shown); the requests go on.
    void forgetCurrent() { m_current = StillPicture(); }

    // Whether a request has not been answered yet.
    bool isPending() const { return m_delivered != m_requested; }
    // The position the latest request asked for, when it asked for one; -1 while a step waits.
    qint64 pendingPositionMs() const { return m_pendingPositionMs; }
    // Waits until the latest request is answered and delivers the answer (as pictureReady), at
    // most timeoutMs; false if it was not answered by then.
    bool waitForPicture(int timeoutMs);

    // The latest picture delivered (null: none yet, or none could be decoded).
    const StillPicture &current() const { return m_current; }

signals:
    // current() has changed: a request was answered (with a null picture where the video could
    // not be decoded there).
    void pictureReady();

private:
    enum class Kind { Open, At, From, Next, Previous };
    struct Request
    {
        Kind kind;
        qint64 positionMs;
        QString path;
        quint64 number;
    };

    void enqueue(Request request);
    void work();
    // On the GUI thread: takes the answer to the latest request, if it has come.
    void deliver();

    QString m_path;
    StillPicture m_current;
    quint64 m_requested = 0;
    quint64 m_delivered = 0;
    qint64 m_pendingPositionMs = -1;

    // Shared with the decoding thread.
    mutable QMutex m_lock;
    QWaitCondition m_wake;
    QWaitCondition m_answered;
    std::deque<Request> m_queue;
    bool m_quit = false;
    StillPicture m_answer;
    quint64 m_answerNumber = 0;
    std::thread m_thread;
};
