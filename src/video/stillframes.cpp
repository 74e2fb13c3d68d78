/*
 * Hands picture requests from the GUI thread to a worker thread that owns a StillDecoder, and
 * brings back only the answer to the newest request. enqueue numbers each request from
 * m_requested. The worker takes requests in order under m_lock, decodes, stores the picture and
 * its number in m_answer and m_answerNumber, and posts deliver back to this object's thread.
 * deliver, or waitForPicture for a caller that cannot wait for the event loop, copies the answer
 * into m_current only once its number equals m_requested, so answers to superseded requests are
 * decoded but never shown.
 */
#include "video/stillframes.h"

#include "video/stilldecoder.h"

#include <QDebug>
#include <QDeadlineTimer>

#include <memory>

StillFrames::StillFrames(QObject *parent)
    : QObject(parent)
    , m_thread([this] { work(); })
{
}

StillFrames::~StillFrames()
{
    {
        QMutexLocker lock(&m_lock);
        // Set under the lock so the woken worker returns before taking another request; join then
        // waits for a decode already under way.
        m_quit = true;
        m_queue.clear();
        m_wake.wakeAll();
    }
    m_thread.join();
}

void StillFrames::setFile(const QString &path)
{
    m_path = path;
    m_current = StillPicture();
    enqueue({Kind::Open, -1, path, 0});
}

void StillFrames::requestAt(qint64 positionMs)
{
    enqueue({Kind::At, qMax<qint64>(0, positionMs), QString(), 0});
}

void StillFrames::requestFrom(qint64 positionMs)
{
    enqueue({Kind::From, qMax<qint64>(0, positionMs), QString(), 0});
}

void StillFrames::requestNext()
{
    enqueue({Kind::Next, -1, QString(), 0});
}

void StillFrames::requestPrevious()
{
    enqueue({Kind::Previous, -1, QString(), 0});
}

void StillFrames::enqueue(Request request)
{
    // Example: the third request carries number 3, and only an answer stored with m_answerNumber 3
    // is delivered.
    request.number = ++m_requested;
    const bool absolute = request.kind == Kind::At || request.kind == Kind::From;
    m_pendingPositionMs = absolute ? request.positionMs : -1;
    QMutexLocker lock(&m_lock);
    if (request.kind == Kind::Open) {
        // Waiting seeks and steps would run on the new file's decoder, so they go.
        m_queue.clear();
    } else if (absolute) {
        // Where it was asked to go before no longer matters; a file still to be opened does.
        std::deque<Request> opens;
        for (Request &waiting : m_queue) {
            if (waiting.kind == Kind::Open)
                opens.push_back(std::move(waiting));
        }
        m_queue = std::move(opens);
    }
    m_queue.push_back(std::move(request));
    m_wake.wakeAll();
}

void StillFrames::cancel()
{
    {
        QMutexLocker lock(&m_lock);
        std::deque<Request> opens;
        for (Request &waiting : m_queue) {
            if (waiting.kind == Kind::Open)
                opens.push_back(std::move(waiting));
        }
        m_queue = std::move(opens);
    }
    // The answer under way is not delivered.
    m_delivered = m_requested;
    m_pendingPositionMs = -1;
}

bool StillFrames::waitForPicture(int timeoutMs)
{
    if (!isPending())
        return true;
    {
        const QDeadlineTimer deadline(timeoutMs);
        QMutexLocker lock(&m_lock);
        // Answers to older requests also wake m_answered, hence the loop; the single deadline
        // bounds the total wait to timeoutMs.
        while (m_answerNumber != m_requested) {
            if (!m_answered.wait(&m_lock, deadline))
                return false;
        }
    }
    deliver();
    return true;
}

void StillFrames::deliver()
{
    {
        QMutexLocker lock(&m_lock);
        // An answer already taken by waitForPicture before this queued call ran is not delivered
        // again, so pictureReady fires once per request.
        if (m_answerNumber != m_requested || m_delivered == m_requested)
            return;
        m_current = m_answer;
        m_delivered = m_requested;
    }
    m_pendingPositionMs = -1;
    emit pictureReady();
}

void StillFrames::work()
{
    std::unique_ptr<StillDecoder> decoder;
    for (;;) {
        Request request;
        {
            QMutexLocker lock(&m_lock);
            while (m_queue.empty() && !m_quit)
                m_wake.wait(&m_lock);
            if (m_quit)
                return;
            request = std::move(m_queue.front());
            m_queue.pop_front();
        }
        StillPicture answer;
        switch (request.kind) {
        case Kind::Open:
            // The old decoder goes first, so with an empty path later requests are answered with
            // null pictures.
            decoder.reset();
            if (!request.path.isEmpty()) {
                decoder = std::make_unique<StillDecoder>(request.path);
                if (!decoder->isOpen())
                    qDebug() << "no pictures can be decoded from" << request.path << ":" << decoder->errorString();
            }
            break;
        case Kind::At:
            if (decoder)
                answer = decoder->pictureAt(request.positionMs);
            break;
        case Kind::From:
            if (decoder)
                answer = decoder->pictureFrom(request.positionMs);
            break;
        case Kind::Next:
            if (decoder)
                answer = decoder->nextPicture();
            break;
        case Kind::Previous:
            if (decoder)
                answer = decoder->previousPicture();
            break;
        }
        {
            QMutexLocker lock(&m_lock);
            m_answer = std::move(answer);
            // An Open also stores a null answer under its number; if it is the newest request,
            // delivering it clears the current picture.
            m_answerNumber = request.number;
            m_answered.wakeAll();
        }
        // Events posted to this object go with it: none reaches it once it is gone.
        QMetaObject::invokeMethod(this, &StillFrames::deliver, Qt::QueuedConnection);
    }
}
