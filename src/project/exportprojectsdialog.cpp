#include "project/exportprojectsdialog.h"

#include "foundation/atomicfile.h"
#include "foundation/config.h"
#include "foundation/filehelper.h"
#include "foundation/fileprogress.h"
#include "foundation/firm.h"
#include "foundation/firmstore.h"
#include "foundation/global.h"
#include "foundation/messagedialog.h"
#include "foundation/platform/platform.h"
#include "foundation/progressdialog.h"
#include "foundation/reporter.h"
#include "project/burner/dvddialog.h"
#include "project/project.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

#include <sys/stat.h>

namespace {

const QString kExportPathKey = QStringLiteral("main/exportpath");
using Failures = QVector<FileProgress::Failure>;
const QString kProjectFile = QStringLiteral("project.xml");

QString projectsRoot()
{
    return QDir::cleanPath(QDir(Global::instance()->config()->projectPath()).absolutePath());
}

bool isSameOrInside(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// The largest rectangle of the image's aspect ratio inside r, centred.
QRectF fitInto(const QRectF &r, const QImage &image)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return r;
    const double scale = std::min(r.width() / image.width(), r.height() / image.height());
    const QSizeF size(image.width() * scale, image.height() * scale);
    return QRectF(r.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

// Empties a folder (hidden entries included) and makes it again. It is this instance's in a folder
// of every instance's: what instances that ended (a crash) left there goes too.
bool freshFolder(const QString &folder)
{
    const QDir instances(QFileInfo(QDir::cleanPath(folder)).absolutePath());
    for (const QString &name : instances.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (name == Platform::instanceName() || Platform::isInstanceRunning(name))
            continue;
        const QFileInfo left(instances.absoluteFilePath(name));
        if (left.isDir() && !left.isSymLink())
            FileHelper::removeDirectory(left.filePath(), instances.absolutePath());
        else
            QFile::remove(left.filePath());
    }
    QDir dir(folder);
    if (dir.exists() && !dir.removeRecursively())
        return false;
    return QDir().mkpath(folder);
}

// Removes this instance's staging folder, and the folder of every instance's once none is left.
void removeStaging(const QString &staging)
{
    FileHelper::removeDirectory(staging, Global::instance()->dataDirectory());
    QDir().rmdir(QFileInfo(QDir::cleanPath(staging)).absolutePath());
}

bool copyReplacing(const QString &source, const QString &target, Failures &failed)
{
    FileProgress progress;
    if (FileHelper::copyFile(source, target, progress))
        return true;
    failed += progress.failures();
    return false;
}

Failures failureOf(const QString &path, const QString &reason)
{
    return Failures{FileProgress::Failure{path, reason}};
}

// Copies one folder as a step of the work: its bytes count there, and a cancel of the work stops
// it (the file being written is removed).
bool copyFolderFor(WorkProgress &work, const QString &source, const QString &target, const QString &within,
                   Failures &failed)
{
    FileProgress progress;
    progress.countTowards(work);
    const bool copied = FileHelper::copyDirectory(source, target, within, progress);
    failed += progress.failures();
    return copied;
}

// What writing the entries (relative to folder) would create: for each, its outermost part that
// does not exist yet. Only these are the work's own; what was there before is not.
QStringList entriesToCreate(const QString &folder, const QStringList &entries)
{
    QStringList created;
    for (const QString &entry : entries) {
        QString path = folder;
        for (const QString &part : entry.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            path += QLatin1Char('/') + part;
            if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink()) {
                if (!created.contains(path))
                    created << path;
                break;
            }
        }
    }
    return created;
}

// What copying source to target (below an existing folder) adds to what is there: the
// outermost entries it makes anew go to created, the files and links it writes over to replaced.
void planCopy(const QString &source, const QString &target, QStringList &created, QStringList &replaced)
{
    mode_t mode = 0;
    if (!FileHelper::entryAt(target, &mode)) {
        created << target;
        return;
    }
    const QFileInfo from(source);
    if (!from.isDir() || from.isSymLink()) {
        if (!S_ISDIR(mode))
            replaced << target;
        return;
    }
    // A folder copied onto a file or link fails there and replaces nothing.
    if (!S_ISDIR(mode))
        return;
    const QFileInfoList entries = QDir(source).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries)
        planCopy(entry.absoluteFilePath(), target + QLatin1Char('/') + entry.fileName(), created, replaced);
}

// Takes away what entriesToCreate named; false when some of it stays.
bool removeCreated(const QStringList &created, const QString &folder)
{
    bool removed = true;
    for (const QString &path : created) {
        const QFileInfo info(path);
        if (info.isDir() && !info.isSymLink())
            removed = FileHelper::removeDirectory(path, folder) && removed;
        else if (info.exists() || info.isSymLink())
            removed = QFile::remove(path) && removed;
    }
    return removed;
}


} // namespace

ExportProjectsDialog::ExportProjectsDialog(Project *project, QWidget *parent)
    : QDialog(parent)
    , m_appDir(QCoreApplication::applicationDirPath())
    , m_chooser([](QWidget *owner, const QString &title, const QString &start) {
        return QFileDialog::getExistingDirectory(owner, title, start, QFileDialog::ShowDirsOnly);
    })
    , m_discWriter([](const QStringList &folders, const QString &name, QWidget *owner) {
        DVDDialog dialog(owner);
        dialog.setData(folders, name);
        dialog.exec();
    })
{
    setWindowTitle(tr("Export"));
    resize(601, 604);
    auto *layout = new QVBoxLayout(this);
    m_projectBox = new QGroupBox(tr("Projekte:"), this);
    m_projectBox->setObjectName(QStringLiteral("projectBox"));
    auto *projectLayout = new QVBoxLayout(m_projectBox);
    m_list = new QListWidget(m_projectBox);
    m_list->setObjectName(QStringLiteral("listWidget"));
    projectLayout->addWidget(m_list);
    layout->addWidget(m_projectBox, 1);
    auto *selectionBox = new QGroupBox(tr("Auswahl"), this);
    selectionBox->setObjectName(QStringLiteral("selectionBox"));
    auto *selectionLayout = new QVBoxLayout(selectionBox);
    m_exportList = new QListWidget(selectionBox);
    m_exportList->setObjectName(QStringLiteral("exportList"));
    selectionLayout->addWidget(m_exportList);
    layout->addWidget(selectionBox, 1);
    auto *viewerRow = new QHBoxLayout;
    m_viewer = new QCheckBox(tr("ZOZOrure Viewer exportieren"), this);
    m_viewer->setObjectName(QStringLiteral("viewer"));
    m_viewer->setChecked(true);
    viewerRow->addWidget(m_viewer);
    viewerRow->addStretch(1);
    layout->addLayout(viewerRow);
    auto *sizeRow = new QHBoxLayout;
    auto *sizeCaption = new QLabel(tr("Größe:"), this);
    sizeCaption->setObjectName(QStringLiteral("sizeCaption"));
    sizeRow->addWidget(sizeCaption);
    m_size = new QDoubleSpinBox(this);
    m_size->setObjectName(QStringLiteral("sizeLabel"));
    m_size->setMinimumWidth(200);
    m_size->setReadOnly(true);
    m_size->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_size->setMaximum(50000);
    m_size->setPrefix(QStringLiteral("ca. "));
    m_size->setSuffix(QStringLiteral("MB"));
    sizeRow->addWidget(m_size);
    sizeRow->addStretch(1);
    layout->addLayout(sizeRow);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_accept = new QPushButton(tr("Brennen"), this);
    m_accept->setObjectName(QStringLiteral("accept"));
    m_usb = new QPushButton(tr("Ordner/USB"), this);
    m_usb->setObjectName(QStringLiteral("usb"));
    auto *close = new QPushButton(tr("Schließen"), this);
    close->setObjectName(QStringLiteral("reject"));
    for (QPushButton *button : {m_accept, m_usb, close}) {
        button->setMinimumWidth(100);
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    m_accept->setEnabled(false);
    m_usb->setEnabled(false);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    QMetaObject::connectSlotsByName(this);

    m_exportList->installEventFilter(this);
    m_currentDir = QDir(projectsRoot());
    fillProjectList();
    if (project && !project->name().isEmpty()) {
        m_selection.insert(project->name(), relativeFolder(project->root()) + project->name());
        updateExportList();
    }
    QTimer::singleShot(0, this, &ExportProjectsDialog::createViewerData);
}

ExportProjectsDialog::~ExportProjectsDialog()
{
    removeStaging(viewerStaging());
}

// Each instance of the program stages in a folder of its own: one removes its folder when its
// dialog closes, while another may still be exporting from its own.
QString ExportProjectsDialog::viewerStaging() const
{
    return Global::instance()->dataDirectory() + QStringLiteral("/zozorure_viewer/") + Platform::instanceName() + QLatin1Char('/');
}

QString ExportProjectsDialog::exportStaging() const
{
    return Global::instance()->dataDirectory() + QStringLiteral("/zozorure_export/") + Platform::instanceName() + QLatin1Char('/');
}

// The folder relative to the projects root with a "/" after it; empty for the root itself.
QString ExportProjectsDialog::relativeFolder(const QString &absolute) const
{
    const QString root = projectsRoot();
    const QString folder = QDir::cleanPath(absolute);
    if (!folder.startsWith(root + QLatin1Char('/')))
        return QString();
    return folder.mid(root.size() + 1) + QLatin1Char('/');
}

QList<QPair<QString, QString>> ExportProjectsDialog::viewerFileList() const
{
    QList<QPair<QString, QString>> pairs;
    QFile list(m_appDir + QStringLiteral("/data/viewerFiles.txt"));
    if (list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&list);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            pairs.append({line, QStringLiteral("Viewer/") + line});
        }
    }
    pairs.append({QStringLiteral("/data/RazarEzazez.js"), QStringLiteral("RazarEzazez.js")});
    pairs.append({QStringLiteral("/data/autorun.inf"), QStringLiteral("autorun.inf")});
    return pairs;
}

void ExportProjectsDialog::createViewerData()
{
    const QString staging = viewerStaging();
    Failures failed;
    // Files left by an earlier run (a crash) would otherwise be exported instead of the current
    // ones, since the copies never overwrite.
    if (!freshFolder(staging) || !QDir().mkpath(staging + QStringLiteral("Viewer/data")))
        failed += failureOf(staging, tr("Der Ordner kann nicht angelegt werden."));
    for (const auto &pair : viewerFileList()) {
        if (pair.first.isEmpty())
            continue;
        const QString source = m_appDir + QLatin1Char('/') + pair.first;
        const QString target = staging + pair.second;
        if (pair.first.endsWith(QLatin1Char('/'))) {
            static_cast<void>(FileHelper::copyDirectory(source, target, staging, &failed));
        } else {
            QDir().mkpath(QFileInfo(target).absolutePath());
            copyReplacing(source, target, failed);
        }
    }

    QImage logo = Global::instance()->firmStore()->currentFirm().logo();
    if (logo.isNull())
        logo = QImage(QStringLiteral(":/images/data/zozorure.png"));
    QImage icon(128, 128, QImage::Format_ARGB32);
    icon.fill(QColor(255, 255, 255, 0));
    {
        QPainter painter(&icon);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.drawImage(fitInto(QRectF(0, 0, 128, 128), logo), logo);
    }
    const QString iconFile = staging + QStringLiteral("Viewer/programm.ico");
    QByteArray iconBytes;
    {
        QBuffer buffer(&iconBytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, QFileInfo(iconFile).suffix().toLatin1());
        writer.setQuality(100);
        if (!writer.write(icon))
            iconBytes.clear();
    }
    QString iconError;
    if (iconBytes.isEmpty() || !AtomicFile::writeFile(iconFile, iconBytes, &iconError))
        failed += failureOf(iconFile, iconError);

    // Settings and company data that were never saved (a fresh installation) have no file yet:
    // the viewer then starts with the defaults, as the program does.
    const QString dataFolder = QDir::cleanPath(Global::instance()->dataDirectory()) + QLatin1Char('/');
    for (const QString &ini : {QStringLiteral("tsfirm.ini"), QStringLiteral("tsconfig.ini")}) {
        if (QFileInfo::exists(dataFolder + ini))
            copyReplacing(dataFolder + ini, staging + QStringLiteral("Viewer/data/") + ini, failed);
    }

    m_viewerSize = FileHelper::folderSizeKB(staging) / 1024.0;
    reportFailures(failed);
    emit finishedLoading();
    updateExportList();
}

void ExportProjectsDialog::reportFailures(const Failures &failed)
{
    if (!failed.isEmpty())
        Reporter::error(tr("Diese Dateien konnten nicht kopiert werden:\n%1").arg(FileProgress::lines(failed)));
}

void ExportProjectsDialog::fillProjectList()
{
    m_list->clear();
    QString title = tr("Projekte:");
    const QString shown = QDir::cleanPath(m_currentDir.absolutePath());
    if (shown != projectsRoot()) {
        QString relative = relativeFolder(shown);
        relative.chop(1);
        title = QStringLiteral("%1 %2").arg(title, relative);
        auto *up = new QListWidgetItem(QIcon(QStringLiteral(":/icons/left.png")), QStringLiteral(".."), m_list);
        up->setData(Qt::UserRole, false);
    }
    m_projectBox->setTitle(title);
    const QStringList entries = m_currentDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList projects;
    for (const QString &name : entries) {
        // The viewer on an exported medium lies among the projects.
        if (Project::isProgramFolder(m_currentDir.absoluteFilePath(name)))
            continue;
        if (QFileInfo::exists(m_currentDir.absoluteFilePath(name + QLatin1Char('/') + kProjectFile))) {
            projects << name;
            continue;
        }
        auto *item = new QListWidgetItem(QIcon(QStringLiteral(":/icons/folder.png")), name, m_list);
        item->setData(Qt::UserRole, false);
    }
    for (const QString &name : projects) {
        auto *item = new QListWidgetItem(QIcon(QStringLiteral(":/icons/project.png")), name, m_list);
        item->setData(Qt::UserRole, true);
    }
}

void ExportProjectsDialog::on_listWidget_itemDoubleClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString name = item->text();
    if (item->data(Qt::UserRole).toBool()) {
        if (m_selection.contains(name)) {
            MessageDialog(tr("Ein Projekt mit dem Namen %1 ist bereits zum Exportieren ausgewählt!").arg(name),
                          MessageDialog::NoButton, MessageDialog::NoteTimeout, this)
                .exec();
            return;
        }
        m_selection.insert(name, relativeFolder(m_currentDir.absolutePath()) + name);
        updateExportList();
        return;
    }
    if (name == QLatin1String(".."))
        m_currentDir.cdUp();
    else
        m_currentDir.cd(name);
    fillProjectList();
}

void ExportProjectsDialog::updateExportList()
{
    m_exportList->clear();
    double sum = 0.0;
    for (const QString &folder : m_selection) {
        m_exportList->addItem(folder);
        sum += FileHelper::folderSizeKB(projectsRoot() + QLatin1Char('/') + folder) / 1024.0;
    }
    if (!m_selection.isEmpty()) {
        m_exportList->setCurrentRow(0);
        if (m_viewer->isChecked())
            sum += m_viewerSize;
    }
    m_size->setValue(sum);
    m_accept->setEnabled(m_exportList->count() > 0);
    m_usb->setEnabled(m_exportList->count() > 0);
}

bool ExportProjectsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_exportList || event->type() != QEvent::KeyRelease)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Delete)
        return QDialog::eventFilter(watched, event);
    const int row = m_exportList->currentRow();
    if (row >= 0 && row < m_selection.size()) {
        m_selection.remove(m_selection.keys().at(row));
        updateExportList();
    }
    return true;
}

void ExportProjectsDialog::on_viewer_toggled(bool)
{
    // The viewer counts only with something to export.
    updateExportList();
}

bool ExportProjectsDialog::copyViewerTo(const QString &target, bool withoutAutorun, WorkProgress &work, Failures &failed)
{
    const QString staging = viewerStaging();
    if (withoutAutorun)
        QFile::remove(staging + QStringLiteral("autorun.inf"));
    // The viewer goes into the chosen folder itself.
    const QString chosen = QDir::cleanPath(QFileInfo(target).absoluteFilePath());
    const bool copied = copyFolderFor(work, staging, chosen, QFileInfo(chosen).absolutePath(), failed);
    if (withoutAutorun)
        copyReplacing(m_appDir + QStringLiteral("/data/autorun.inf"), staging + QStringLiteral("autorun.inf"), failed);
    return copied;
}

double ExportProjectsDialog::neededSpaceMB(const QString &target, Failures *problems) const
{
    const FileHelper::FileSystemRules rules = FileHelper::fileSystemRules(target);
    FileProgress progress;
    qint64 needed = 0;
    if (m_viewer->isChecked()) {
        // What a folder export takes of the package: all but "autorun.inf".
        const QFileInfoList entries = QDir(viewerStaging()).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries) {
            if (entry.fileName() == QLatin1String("autorun.inf"))
                continue;
            qint64 bytes = 0;
            if (entry.isDir() && !entry.isSymLink())
                FileHelper::checkCopy(entry.absoluteFilePath(), rules, progress, &bytes);
            else
                FileHelper::checkFileCopy(entry.absoluteFilePath(), entry.fileName(), rules, progress, &bytes);
            needed += bytes;
        }
    }
    // The viewer package's names at the target are its own: a project of such a name would be
    // merged with the package (its program folder), and the viewer would never list it. They
    // are taken where the package goes along or lies there from an earlier export.
    QSet<QString> packageNames;
    for (const auto &pair : viewerFileList())
        packageNames.insert(FileHelper::foldedName(pair.second.section(QLatin1Char('/'), 0, 0), rules));
    // Two projects whose folders the target holds as one would be merged.
    QHash<QString, QString> byFolded;
    for (const QString &folder : m_selection) {
        const QString first = folder.section(QLatin1Char('/'), 0, 0);
        if (packageNames.contains(FileHelper::foldedName(first, rules))) {
            const QString there = target + QLatin1Char('/') + first;
            const bool packageThere = FileHelper::entryAt(there) && !QFileInfo::exists(there + QLatin1Char('/') + kProjectFile);
            if (m_viewer->isChecked() || packageThere)
                progress.fail(projectsRoot() + QLatin1Char('/') + folder,
                              tr("Der Name %1 gehört am Ziel zum ZOZOrure Viewer; das Projekt wird nicht mit ihm "
                                 "vermischt.")
                                  .arg(first));
        }
        const QString folded = FileHelper::foldedName(folder, rules);
        const QString other = byFolded.value(folded, folder);
        if (other != folder)
            progress.fail(projectsRoot() + QLatin1Char('/') + folder, FileHelper::twinProblem(other));
        byFolded.insert(folded, folder);
        qint64 bytes = 0;
        FileHelper::checkCopy(projectsRoot() + QLatin1Char('/') + folder, rules, progress, &bytes);
        needed += bytes;
    }
    if (problems)
        *problems = progress.failures();
    return double(needed) / 1024.0 / 1024.0;
}

bool ExportProjectsDialog::enoughSpace(const QString &folder, const QString &text)
{
    Failures problems;
    const double needed = neededSpaceMB(folder, &problems);
    // Whatever the target cannot hold is known before anything is written: no part of the
    // export lands there.
    if (!problems.isEmpty()) {
        Reporter::error(tr("Der Export nach %1 ist so nicht möglich; es wurde nichts kopiert:\n%2")
                            .arg(QDir::toNativeSeparators(folder), FileProgress::lines(problems)));
        return false;
    }
    const double free = FileHelper::freeSpaceMB(folder);
    // Compared as shown: two decimals.
    if (qRound64(needed * 100) <= qRound64(free * 100))
        return true;
    MessageDialog(text.arg(needed, 0, 'f', 2).arg(free, 0, 'f', 2), MessageDialog::NoButton,
                  MessageDialog::NoteTimeout, this).exec();
    return false;
}

void ExportProjectsDialog::on_usb_clicked()
{
    const QString start = Platform::startFolder({Global::instance()->settings()->value(kExportPathKey).toString()});
    const QString chosen = m_chooser(this, tr("Export"), start);
    if (chosen.isEmpty())
        return;
    // Paths as the file system resolves them, so that a link on the way neither hides the
    // projects folder nor stops the export into a folder the user reached through a link.
    const auto resolved = [](const QString &path) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(QDir(path).absolutePath()) : canonical;
    };
    const QString target = resolved(chosen);
    const QString root = resolved(projectsRoot());
    QStringList folders;
    for (int i = 0; i < m_exportList->count(); ++i)
        folders << m_exportList->item(i)->text();
    qDebug() << "projectpath: " << root << "exportpath: " << target;
    for (const QString &folder : folders) {
        const QString source = resolved(root + QLatin1Char('/') + folder);
        const QString wouldBe = QDir::cleanPath(target + QLatin1Char('/') + folder);
        // Whole path components are compared: "/x/P2" is not inside "/x/P".
        if (isSameOrInside(target, source) || target == root || wouldBe == root) {
            MessageDialog(QStringLiteral("Sie versuchen, Daten in das aktuelle Projektverzeichnis zu exportieren. \n"
                                         "Bitte wählen Sie ein anderes Verzeichnis für den Export."),
                          MessageDialog::Ok, MessageDialog::NoTimeout, this)
                .exec();
            return;
        }
    }
    Global::instance()->settings()->setValue(kExportPathKey, chosen);
    setEnabled(false);
    if (!enoughSpace(target, tr("Auf dem Laufwerk ist nicht genügend freier Speicher vorhanden. Es werden %1MB "
                                "benötigt, aber nur %2MB sind vorhanden."))) {
        setEnabled(true);
        return;
    }
    // The viewer's entries as a folder export takes them: all but "autorun.inf".
    const QString staging = viewerStaging();
    QStringList viewerEntries;
    if (m_viewer->isChecked()) {
        viewerEntries = QDir(staging).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        viewerEntries.removeAll(QStringLiteral("autorun.inf"));
    }
    // A cancelled export takes away what it has begun at the target, and only that, and puts
    // back what it wrote over of an earlier export: those files are kept under a second name
    // until the export is done.
    QStringList created;
    QStringList replaced;
    const auto plan = [&](const QString &source, const QString &entry) {
        const QStringList outermost = entriesToCreate(target, {entry});
        for (const QString &path : outermost) {
            if (!created.contains(path))
                created << path;
        }
        if (outermost.isEmpty())
            planCopy(source, target + QLatin1Char('/') + entry, created, replaced);
    };
    for (const QString &entry : qAsConst(viewerEntries))
        plan(staging + entry, entry);
    for (const QString &folder : qAsConst(folders))
        plan(root + QLatin1Char('/') + folder, folder);
    QVector<QPair<QString, QString>> kept;
    for (const QString &path : qAsConst(replaced)) {
        QString error;
        const QString aside = FileHelper::keepAside(path, QStringLiteral(".vor-export"), &error);
        if (aside.isEmpty()) {
            for (const auto &each : qAsConst(kept))
                FileHelper::putBack(each.second, each.first);
            Reporter::error(tr("Der Export nach %1 ist so nicht möglich; es wurde nichts kopiert:\n%2")
                                .arg(QDir::toNativeSeparators(target),
                                     FileProgress::lines(failureOf(path, tr("Die bisherige Datei kann nicht aufbewahrt "
                                                                            "werden: %1").arg(error)))));
            setEnabled(true);
            return;
        }
        kept << qMakePair(path, aside);
    }
    qint64 total = 0;
    for (const QString &entry : viewerEntries) {
        const QFileInfo info(staging + entry);
        total += info.isDir() ? qint64(FileHelper::folderSizeKB(info.filePath()) * 1024.0) : info.size();
    }
    for (const QString &folder : folders)
        total += qint64(FileHelper::folderSizeKB(root + QLatin1Char('/') + folder) * 1024.0);

    ProgressDialog progress(this);
    progress.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    progress.hideFineProgress();
    WorkProgress work;
    work.setTotal(total);
    Failures failed;
    const bool withViewer = m_viewer->isChecked();
    progress.run(work, [&] {
        if (withViewer) {
            work.setStep(tr("Kopiere ZOZOrure Viewer"));
            copyViewerTo(target, true, work, failed);
        }
        for (int i = 0; i < folders.size() && !work.isCancelled(); ++i) {
            work.setStep(tr("Exportiere Projekt %1 von %2.").arg(i + 1).arg(folders.size()));
            static_cast<void>(copyFolderFor(work, root + QLatin1Char('/') + folders.at(i),
                                            target + QLatin1Char('/') + folders.at(i), target, failed));
        }
    });
    // The file being written when the cancel came is gone already; the rest this export began
    // goes now, and what it wrote over comes back, so that the target holds the earlier export
    // or none, never one that ends somewhere.
    if (work.isCancelled()) {
        bool restored = true;
        for (int i = kept.size() - 1; i >= 0; --i)
            restored = FileHelper::putBack(kept.at(i).second, kept.at(i).first) && restored;
        if (removeCreated(created, target) && restored)
            Reporter::notice(tr("Der Export nach %1 wurde abgebrochen.").arg(QDir::toNativeSeparators(target)));
        else
            Reporter::error(tr("Der Export nach %1 wurde abgebrochen; was er angelegt hatte, konnte nicht "
                               "ganz entfernt werden.")
                                .arg(QDir::toNativeSeparators(target)));
        setEnabled(true);
        return;
    }
    // What the export wrote over is gone for good; a file it could not write anew is the earlier
    // one still.
    for (const auto &each : qAsConst(kept)) {
        if (FileHelper::entryAt(each.first))
            QFile::remove(each.second);
        else
            FileHelper::putBack(each.second, each.first);
    }
    if (failed.isEmpty()) {
        // Every file and folder copied is on the medium by now (the copies flush them): it may
        // be taken out once this is said.
        Reporter::notice(tr("Der Export nach %1 ist abgeschlossen.").arg(QDir::toNativeSeparators(target)));
    } else {
        Reporter::error(tr("Der Export nach %1 ist nicht vollständig. Diese Dateien konnten nicht kopiert werden:\n%2")
                            .arg(QDir::toNativeSeparators(target), FileProgress::lines(failed)));
    }
    setEnabled(true);
}

void ExportProjectsDialog::on_accept_clicked()
{
    setEnabled(false);
    const QString dataFolder = Global::instance()->dataDirectory();
    if (!enoughSpace(dataFolder, tr("Auf dem Laufwerk ist nicht genügend freier Speicher zum Zwischenspeichern vorhanden. "
                              "Es werden %1MB benötigt, aber nur %2MB sind vorhanden."))) {
        setEnabled(true);
        return;
    }
    QStringList folders;
    for (int i = 0; i < m_exportList->count(); ++i)
        folders << m_exportList->item(i)->text();
    const QString staging = exportStaging();
    Failures failed;
    // Projects left from an earlier burn must not go onto this disc.
    if (!freshFolder(staging))
        failed += failureOf(staging, tr("Der Ordner kann nicht angelegt werden."));
    WorkProgress work;
    {
        qint64 total = 0;
        for (const QString &folder : folders)
            total += qint64(FileHelper::folderSizeKB(projectsRoot() + QLatin1Char('/') + folder) * 1024.0);
        ProgressDialog progress(this);
        progress.setText(tr("Export wird vorbereitet..."));
        progress.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
        progress.hideFineProgress();
        work.setTotal(total);
        const QString root = projectsRoot();
        progress.run(work, [&] {
            for (int i = 0; i < folders.size() && !work.isCancelled(); ++i)
                static_cast<void>(copyFolderFor(work, root + QLatin1Char('/') + folders.at(i),
                                                staging + folders.at(i), staging, failed));
        });
    }
    // Nothing is burnt of a staging that was cut short.
    if (work.isCancelled()) {
        removeStaging(staging);
        Reporter::notice(tr("Das Brennen wurde abgebrochen, bevor es begann; es wurde nichts gebrannt."));
        setEnabled(true);
        return;
    }
    if (!failed.isEmpty()) {
        reportFailures(failed);
        removeStaging(staging);
        setEnabled(true);
        return;
    }
    QStringList burnFolders{staging};
    if (m_viewer->isChecked())
        burnFolders << viewerStaging();
    m_discWriter(burnFolders, QStringLiteral("DVD"), this);
    removeStaging(staging);
    setEnabled(true);
}
