#include "project/projectopening.h"

#include "foundation/progressdialog.h"
#include "foundation/workprogress.h"
#include "model/investigation.h"
#include "project/project.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

// A small project opens without a window flashing up.
constexpr int kMomentMs = 400;
constexpr qint64 kStepMs = 50;

// The opening counts every entry it reads; the window takes over the count at most every few
// hundredths of a second: each report waits for the window to show it, and a bar repainted at
// each of thousands of entries took longer than reading them. A cancel of the window's progress
// cancels the opening.
class ThinnedProgress : public WorkProgress
{
public:
    explicit ThinnedProgress(WorkProgress &shown)
        : m_shown(shown)
    {
        m_shown.setCancelHandler([this] { cancel(); });
    }
    ~ThinnedProgress() override { m_shown.setCancelHandler(nullptr); }

protected:
    void totalSet(qint64 total) override { m_shown.setTotal(total); }
    void advanced(qint64) override
    {
        if (m_lastShown.isValid() && m_lastShown.elapsed() < kStepMs)
            return;
        m_lastShown.start();
        m_shown.advance(done() - m_shown.done());
    }

private:
    WorkProgress &m_shown;
    QElapsedTimer m_lastShown;
};

} // namespace

std::unique_ptr<Project> openProjectWithProgress(const QString &path, QWidget *parent)
{
    WorkProgress shown;
    ThinnedProgress opening(shown);
    ProgressDialog window(parent);
    window.setText(Project::tr("Das Projekt wird geöffnet..."));
    window.hideFineProgress();
    window.setShowDelay(kMomentMs);
    std::unique_ptr<Project> project;
    QThread *const windowThread = QThread::currentThread();
    window.run(shown, [&] {
        project = Project::open(path, opening);
        if (!project)
            return;
        // Made on this thread, the inspections are the window's to use.
        for (Investigation *inspection : project->inspections())
            inspection->moveToThread(windowThread);
    });
    // A cancel that came after the last entry was read still leaves no project open.
    if (opening.isCancelled())
        project.reset();
    return project;
}
