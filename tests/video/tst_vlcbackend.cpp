/*
 * Checks the VLC wrapper layer through its public seams: instance arguments, how event callbacks
 * are attached and detached, when freed memory is handed back, and how libvlc events reach
 * watchers and waiters. The event tests do not play media. They build libvlc_event_t values by
 * hand and pass them to the static eventCallback entry points from a separate QThread, as libvlc
 * would. EventRecorder swaps VLCMediaPlayer's event hooks for recording wrappers, so tests can
 * compare attach and detach calls. The last test plays a generated clip to show that a wait ends
 * when the media ends.
 */
#include "support/testenv.h"
#include "support/testvideos.h"
#include "video/videoplatform.h"
#include "video/vlcbackend.h"
#include "video/vlceventwaiter.h"
#include "video/vlcinstance.h"
#include "video/vlcmediaplayer.h"
#include "video/vlcmemorysource.h"
#include "video/vlcrenderereventwatcher.h"
#include "video/vlcsource.h"
#include "video/vlcsourcerenderer.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// One attach or detach call as the hooks saw it, kept so attach and detach lists can be compared
// field by field.
struct HookCall
{
    int type;
    libvlc_callback_t callback;
    void *userData;
};

// Shared by the record functions and EventRecorder; the recorder clears both lists, so each
// recorder starts from empty lists.
QList<HookCall> attached;
QList<HookCall> detached;

// Records the call, then forwards to libvlc and returns its result, so wiring still works while it
// is being watched.
int recordAttach(libvlc_event_manager_t *manager, libvlc_event_type_t type, libvlc_callback_t callback, void *data)
{
    attached << HookCall{type, callback, data};
    return libvlc_event_attach(manager, type, callback, data);
}

void recordDetach(libvlc_event_manager_t *manager, libvlc_event_type_t type, libvlc_callback_t callback, void *data)
{
    detached << HookCall{type, callback, data};
    libvlc_event_detach(manager, type, callback, data);
}

// Watches the event wiring while it lives.
class EventRecorder
{
public:
    // Installs the recording hooks and keeps the previous ones; the destructor puts them back, so
    // hooks never outlive the recorder's scope.
    EventRecorder()
        : m_previous(VLCMediaPlayer::setEventHooks({&recordAttach, &recordDetach}))
    {
        attached.clear();
        detached.clear();
    }
    ~EventRecorder() { VLCMediaPlayer::setEventHooks(m_previous); }

private:
    VLCMediaPlayer::EventHooks m_previous;
};

// Reduces calls to their event types in call order, so a QCOMPARE against a list also checks the
// order.
QList<int> typesOf(const QList<HookCall> &calls)
{
    QList<int> types;
    for (const HookCall &call : calls)
        types << call.type;
    return types;
}

// Every call reaches the same callback with the same user data.
bool oneReceiver(const QList<HookCall> &calls, quintptr userData)
{
    for (const HookCall &call : calls) {
        if (reinterpret_cast<quintptr>(call.userData) != userData || call.callback != calls.first().callback)
            return false;
    }
    // An empty list returns false, so a wrapper that attached nothing fails the check instead of
    // passing trivially.
    return !calls.isEmpty();
}

libvlc_event_t makeEvent(int type, qint64 value = 0)
{
    // Value-initialised, so event types without a case below carry an all-zero union.
    libvlc_event_t e{};
    e.type = type;
    switch (type) {
    case libvlc_MediaPlayerTimeChanged:
        e.u.media_player_time_changed.new_time = value;
        break;
    case libvlc_MediaPlayerLengthChanged:
        e.u.media_player_length_changed.new_length = value;
        break;
    case libvlc_MediaPlayerPositionChanged:
        // The value is taken as a percentage: 25 becomes 0.25f, which eventsReachTheWatcher
        // expects back.
        e.u.media_player_position_changed.new_position = static_cast<float>(value) / 100.0f;
        break;
    default:
        break;
    }
    return e;
}

// Validation callback for the waiter: a length of 0 is rejected and 4460 is accepted.
bool lengthAboveZero(const libvlc_event_t *e)
{
    return e->u.media_player_length_changed.new_length > 0;
}

using Events = QList<QPair<int, qint64>>;

} // namespace

// Needed so QTest::addColumn<Events> can store the event lists in waiter_data.
Q_DECLARE_METATYPE(Events)

class TestVLCBackend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void instanceArguments_data();
    void instanceArguments();
    void everyWrapperDetachesWhatItAttached();
    void memoryIsHandedBackOnceNoPlayerIsLeft();
    void eventsReachTheWatcher_data();
    void eventsReachTheWatcher();
    void waiter_data();
    void waiter();
    void waiterEndsAtTheEndOfTheMedia();

private:
    TestEnvironment m_env;
    // Holds the clip generated by waiterEndsAtTheEndOfTheMedia and is removed with the test
    // object.
    QTemporaryDir m_dir;
};

void TestVLCBackend::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Later tests all use this singleton's instance, so a missing libvlc handle stops the run
    // here.
    QVERIFY(VLCBackend::getInstance()->vlcInstance()->handle());
}

void TestVLCBackend::instanceArguments_data()
{
    QTest::addColumn<bool>("headless");
    QTest::addColumn<QStringList>("arguments");

    const QStringList always{"--no-skip-frames", "--text-renderer", "dummy",   "--no-sub-autodetect-file",
                             "--intf",           "dummy",           "--quiet", "--no-disable-screensaver"};
    QTest::newRow("with a display") << false << always;
    // Headless mode adds the two dummy output options after the common ones; the comparison also
    // checks their order.
    QTest::newRow("headless") << true << always + QStringList{"--vout=dummy", "--aout=dummy"};
}

void TestVLCBackend::instanceArguments()
{
    QFETCH(bool, headless);
    QFETCH(QStringList, arguments);
    QCOMPARE(VLCBackend::arguments(headless), arguments);
}

void TestVLCBackend::everyWrapperDetachesWhatItAttached()
{
    // The expected event types, in order. The same list is required for attaching and for
    // detaching.
    const QList<int> order{272, 267, 260, 261, 262, 265, 268, 273, 266, 270, 269, 274, 259};
    VLCBackend *backend = VLCBackend::getInstance();
    {
        EventRecorder recorder;
        VLCMemorySource memory(backend);
        std::unique_ptr<VLCSourceRenderer> renderer = memory.createRenderer(nullptr);
        // The renderer's address must be the user data on every call, so the callback can recover
        // the renderer.
        const auto address = reinterpret_cast<quintptr>(renderer.get());
        QCOMPARE(typesOf(attached), order);
        QVERIFY(oneReceiver(attached, address));
        // Destroying the renderer must detach each type it attached, in the same order and with
        // the same callback.
        renderer.reset();
        QCOMPARE(typesOf(detached), order);
        QVERIFY(oneReceiver(detached, address));
        QVERIFY(detached.first().callback == attached.first().callback);
    }
    {
        // The player is built before the recorder, so only the waiter's own wiring is recorded.
        VLCMediaPlayer player(backend->vlcInstance());
        EventRecorder recorder;
        quintptr address = 0;
        {
            VLCEventWaiter waiter(&player);
            address = reinterpret_cast<quintptr>(&waiter);
            waiter.add(libvlc_MediaPlayerLengthChanged);
            // The full list is expected by the time add returns, even though only one type was
            // added.
            QCOMPARE(typesOf(attached), order);
            // Nothing fires on an idle player, so a short wait must time out; the waiter then
            // detaches when the scope closes.
            QCOMPARE(waiter.wait(50), VLCEventWaiter::Timeout);
        }
        QCOMPARE(typesOf(detached), order);
        QVERIFY(oneReceiver(detached, address));
        QVERIFY(oneReceiver(attached, address));
    }
}

// Handing freed memory back stalls every player still decoding (the allocator's lock is held while
// the heap is walked, and the pages come back as faults): a player that closes while another one
// works leaves it for the last one.
void TestVLCBackend::memoryIsHandedBackOnceNoPlayerIsLeft()
{
    VLCInstance *instance = VLCBackend::getInstance()->vlcInstance();
    const int before = VideoPlatform::memoryReleases();
    auto working = std::make_unique<VLCMediaPlayer>(instance);
    auto closing = std::make_unique<VLCMediaPlayer>(instance);
    // Closing one player while another still exists must not release memory.
    closing.reset();
    QCOMPARE(VideoPlatform::memoryReleases(), before);
    working.reset();
    // Destroying the last player releases exactly once. This assumes earlier tests left no player
    // alive.
    QCOMPARE(VideoPlatform::memoryReleases(), before + 1);
}

void TestVLCBackend::eventsReachTheWatcher_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<qint64>("value");

    QTest::newRow("playing") << 260 << QByteArray(SIGNAL(playing())) << qint64(0);
    QTest::newRow("paused") << 261 << QByteArray(SIGNAL(paused())) << qint64(0);
    QTest::newRow("stopped") << 262 << QByteArray(SIGNAL(stopped())) << qint64(0);
    QTest::newRow("end reached") << 265 << QByteArray(SIGNAL(endReached())) << qint64(0);
    QTest::newRow("error") << 266 << QByteArray(SIGNAL(errorEncountered())) << qint64(0);
    // This value does not fit in 32 bits, so it checks that the time argument arrives as a full
    // 64-bit value.
    QTest::newRow("time") << 267 << QByteArray(SIGNAL(timeChanged(qlonglong))) << qint64(123456789012);
    QTest::newRow("position") << 268 << QByteArray(SIGNAL(positionChanged(float))) << qint64(25);
    QTest::newRow("length") << 273 << QByteArray(SIGNAL(lengthChanged(qlonglong))) << qint64(4460);
    // Rows with an empty signal expect every spy to stay at zero.
    QTest::newRow("seekable: ignored") << 269 << QByteArray() << qint64(0);
    QTest::newRow("pausable: ignored") << 270 << QByteArray() << qint64(0);
    QTest::newRow("snapshot: ignored") << 272 << QByteArray() << qint64(0);
    QTest::newRow("video output: ignored") << 274 << QByteArray() << qint64(0);
}

void TestVLCBackend::eventsReachTheWatcher()
{
    QFETCH(int, type);
    QFETCH(QByteArray, signal);
    QFETCH(qint64, value);

    VLCRendererEventWatcher watcher;
    const QList<QByteArray> all{SIGNAL(playing()),        SIGNAL(paused()),
                                SIGNAL(stopped()),        SIGNAL(endReached()),
                                SIGNAL(errorEncountered()), SIGNAL(timeChanged(qlonglong)),
                                SIGNAL(positionChanged(float)), SIGNAL(lengthChanged(qlonglong))};
    // One spy per signal, in the order of all, so spies[i] matches all.at(i).
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const QByteArray &s : all)
        spies.push_back(std::make_unique<QSignalSpy>(&watcher, s.constData()));

    VLCMemorySource memory(VLCBackend::getInstance());
    std::unique_ptr<VLCSourceRenderer> renderer = memory.createRenderer(&watcher);
    const libvlc_event_t e = makeEvent(type, value);
    // As libvlc calls it: on a thread of its own.
    QThread *thread = QThread::create([&] { VLCSourceRenderer::eventCallback(&e, renderer.get()); });
    thread->start();
    // A bounded wait turns a hung callback into a failure; the spies are read only after the
    // thread has finished.
    QVERIFY(thread->wait(10000));
    delete thread;

    for (int i = 0; i < all.size(); ++i) {
        const bool expected = all.at(i) == signal;
        // Exactly the row's signal fires, once; every other spy must stay at zero.
        QCOMPARE(spies[i]->count(), expected ? 1 : 0);
        if (expected && !spies[i]->first().isEmpty()) {
            const QVariant argument = spies[i]->first().first();
            if (type == libvlc_MediaPlayerPositionChanged)
                QCOMPARE(argument.toFloat(), 0.25f);
            else
                QCOMPARE(argument.toLongLong(), value);
        }
    }

    // A renderer without a watcher takes every event and passes nothing on.
    const std::unique_ptr<VLCSourceRenderer> silent = memory.createRenderer(nullptr);
    // No assertion follows; the call only has to return without forwarding anything.
    VLCSourceRenderer::eventCallback(&e, silent.get());
}

void TestVLCBackend::waiter_data()
{
    QTest::addColumn<QList<int>>("awaited");
    QTest::addColumn<bool>("lengthPredicate");
    QTest::addColumn<Events>("events");
    QTest::addColumn<int>("result");

    const int success = VLCEventWaiter::Success;
    const int timeout = VLCEventWaiter::Timeout;
    const QList<int> length{libvlc_MediaPlayerLengthChanged};
    QTest::newRow("awaited event") << length << false << Events{{273, 0}} << success;
    // A length of 0 is delivered but the predicate rejects it, so the wait times out.
    QTest::newRow("predicate rejects a length of 0") << length << true << Events{{273, 0}} << timeout;
    // The first event is rejected and the second, 4460, is accepted, so the wait succeeds.
    QTest::newRow("predicate takes a positive length") << length << true << Events{{273, 0}, {273, 4460}} << success;
    QTest::newRow("other events do not count") << length << false << Events{{267, 40}, {268, 10}, {260, 0}} << timeout;
    QTest::newRow("the end ends any wait") << length << true << Events{{265, 0}} << success;
    QTest::newRow("an error ends any wait") << length << true << Events{{266, 0}} << success;
    QTest::newRow("nothing awaited, the end still wakes") << QList<int>() << false << Events{{265, 0}} << success;
    QTest::newRow("nothing comes") << length << false << Events() << timeout;
}

void TestVLCBackend::waiter()
{
    QFETCH(QList<int>, awaited);
    QFETCH(bool, lengthPredicate);
    QFETCH(Events, events);
    QFETCH(int, result);

    VLCMediaPlayer player(VLCBackend::getInstance()->vlcInstance());
    VLCEventWaiter waiter(&player);
    for (int type : awaited)
        waiter.add(type);
    if (lengthPredicate)
        waiter.setValidationCallback(&lengthAboveZero);
    QThread *thread = QThread::create([&] {
        for (const auto &[type, value] : events) {
            const libvlc_event_t e = makeEvent(type, value);
            // The waiter's address is passed as user data, as libvlc would pass it for a
            // registered callback.
            VLCEventWaiter::eventCallback(&e, &waiter);
        }
    });
    thread->start();
    // A timeout is an outcome here, not a measure: it only needs to outlast the events.
    QCOMPARE(int(waiter.wait(result == VLCEventWaiter::Success ? 60000 : 300)), result);
    // The lambda captures events and waiter by reference, so the thread must finish before they go
    // out of scope.
    QVERIFY(thread->wait(10000));
    delete thread;
}

// Waiting for an event that never comes on a clip that plays to its end returns at the end.
void TestVLCBackend::waiterEndsAtTheEndOfTheMedia()
{
    // A short generated clip that plays to its end.
    const QString path = TestVideos::shortPal(m_dir.path(), QStringLiteral("one.mpg"), 1.0);
    VLCSource source(VLCBackend::getInstance(), path);
    std::unique_ptr<VLCSourceRenderer> renderer = source.createRenderer(nullptr);
    VLCEventWaiter waiter(renderer->getPlayer());
    // Nothing in this test requests a snapshot, so this event never comes; only the end of the
    // media can end the wait.
    waiter.add(libvlc_MediaPlayerSnapshotTaken);
    renderer->start();
    // The bound only guards against a hang; Success is expected once playback reaches the end.
    QCOMPARE(waiter.wait(60000), VLCEventWaiter::Success);
}

QTEST_MAIN(TestVLCBackend)
#include "tst_vlcbackend.moc"
