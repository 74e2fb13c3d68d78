#pragma once

#include "foundation/workprogress.h"
#include "model/overlaypages.h"
#include "video/videofinalyzer.h"

#include <QList>
#include <QSignalSpy>
#include <QString>
#include <QtTest>

// A finalize run to its end, with what it reported: for the tests of the video finalizer.
struct FinalizeRun
{
    bool succeeded = false;
    QString errorString;
    bool cancelled = false;
    int finishedCount = 0;
    QList<int> positions;
};

// Finalizes path, following work when given, and waits (at most three minutes) for finished;
// afterStart(finalyzer) runs right after finalize() has returned.
template <typename AfterStart>
FinalizeRun finalizeAndWait(const QString &path, AfterStart afterStart, WorkProgress *work = nullptr)
{
    VideoFinalyzer finalyzer(path, OverlayPages());
    finalyzer.setWorkProgress(work);
    QSignalSpy finished(&finalyzer, &VideoFinalyzer::finished);
    QSignalSpy positions(&finalyzer, &VideoFinalyzer::positionChanged);
    finalyzer.finalize();
    afterStart(finalyzer);
    FinalizeRun run;
    if (finished.isEmpty() && !finished.wait(180000))
        return run;
    QTest::qWait(300); // no second report
    run.succeeded = finalyzer.succeeded();
    run.errorString = finalyzer.errorString();
    run.cancelled = finalyzer.wasCancelled();
    run.finishedCount = finished.count();
    for (const QList<QVariant> &arguments : qAsConst(positions))
        run.positions << arguments.at(0).toInt();
    return run;
}

inline FinalizeRun finalizeAndWait(const QString &path)
{
    return finalizeAndWait(path, [](VideoFinalyzer &) {});
}
