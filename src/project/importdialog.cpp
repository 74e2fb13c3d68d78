#include "project/importdialog.h"

#include "foundation/filehelper.h"
#include "foundation/global.h"
#include "foundation/listwidget.h"
#include "foundation/messagedialog.h"
#include "foundation/platform/platform.h"
#include "foundation/progressdialog.h"
#include "foundation/reporter.h"
#include "model/investigation.h"
#include "model/standards.h"
#include "project/project.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHash>
#include <QSet>
#include <QSettings>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>

#include <algorithm>

#include <sys/stat.h>

namespace {

// The width a field needs to show text whole: the text, the field's own margin of two pixels
// on either side, its text margins and what the style draws around them.
int lineEditWidth(const QLineEdit *field, const QString &text)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    const QMargins margins = field->textMargins();
    const QFontMetrics metrics = field->fontMetrics();
    const QSize contents(metrics.horizontalAdvance(text) + 4 + margins.left() + margins.right(), metrics.height());
    return field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, field).width();
}

// Keeps a field as wide as its hint needs in the style it is drawn in: a style sheet of the
// window the dialog opens over comes with the first show.
class HintWidth : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) {
            auto *field = static_cast<QLineEdit *>(watched);
            field->setMinimumWidth(lineEditWidth(field, field->placeholderText()));
        }
        return false;
    }
};

const QString kPathKey = QStringLiteral("importdia/path");

QStringList videoPatterns()
{
    return Global::standardVideoFilter().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A path as the file system resolves it, so that links and "..", do not hide where it lies.
QString resolved(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool isSameOrInside(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// Whether one of the names belongs to the entry's inspection: its base name (up to the last dot)
// followed by a dot and a suffix. Compared as written: "[", "*" and "?" in a name are no patterns.
bool holdsEntry(const QStringList &names, const QString &entry)
{
    const QString name = entry.mid(entry.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString prefix = (dot >= 0 ? name.left(dot) : name) + QLatin1Char('.');
    return std::any_of(names.cbegin(), names.cend(),
                       [&prefix](const QString &held) { return held.startsWith(prefix); });
}

// Every entry below the folder (files, folders, links), relative to it.
QSet<QString> entriesBelow(const QString &folder)
{
    QSet<QString> entries;
    const QDir dir(folder);
    for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        entries.insert(dir.relativeFilePath(it.next()));
    return entries;
}

// The hidden entries below folder (a hidden folder as one), relative to it: what a copy leaves
// behind.
QStringList hiddenEntriesBelow(const QString &folder, const QString &prefix = QString())
{
    QStringList hidden;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                             QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString relative = prefix + entry.fileName();
        if (entry.fileName().startsWith(QLatin1Char('.')))
            hidden << relative;
        else if (entry.isDir() && !entry.isSymLink())
            hidden += hiddenEntriesBelow(entry.absoluteFilePath(), relative + QLatin1Char('/'));
    }
    return hidden;
}

} // namespace

// What the import of one entry brought into the project so far, and what it replaced.
struct ImportDialog::Step
{
    QString name;
    QString target;
    // Whether the target was there before, and what it held then (relative to it).
    bool existed = false;
    QSet<QString> before;
    // (file replaced, its former content kept aside by keepAside)
    QVector<QPair<QString, QString>> kept;
    bool copied = false;
    // One video of a folder, not the folder.
    bool video = false;
};

ImportDialog::ImportDialog(Project *project, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_project(project)
    , m_chooser([](QWidget *owner, const QString &title, const QString &start) {
        return QFileDialog::getExistingDirectory(owner, title, start, QFileDialog::ShowDirsOnly);
    })
{
    setWindowTitle(tr("Import"));
    auto *layout = new QVBoxLayout(this);
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(tr("Importieren aus:"), this));
    m_pathField = new QLineEdit(this);
    m_pathField->setObjectName(QStringLiteral("importPath"));
    m_pathField->setReadOnly(true);
    // Shown from its beginning and whole, as a field scrolls its own text to the cursor at the end.
    m_pathField->setPlaceholderText(tr("kein Verzeichnis gewählt"));
    m_pathField->setMinimumWidth(lineEditWidth(m_pathField, m_pathField->placeholderText()));
    m_pathField->installEventFilter(new HintWidth(m_pathField));
    pathRow->addWidget(m_pathField, 1);
    auto *choose = new QPushButton(tr("Verzeichnis wählen"), this);
    choose->setObjectName(QStringLiteral("chooseImport"));
    pathRow->addWidget(choose);
    layout->addLayout(pathRow);

    auto *group = new QGroupBox(tr("Haltungen"), this);
    auto *groupLayout = new QVBoxLayout(group);
    m_importList = new ListWidget(group);
    m_importList->setObjectName(QStringLiteral("importList"));
    groupLayout->addWidget(m_importList);
    layout->addWidget(group, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_acceptButton = new QPushButton(tr("Daten importieren"), this);
    m_acceptButton->setObjectName(QStringLiteral("accept"));
    auto *close = new QPushButton(tr("Schließen"), this);
    close->setObjectName(QStringLiteral("close"));
    for (QPushButton *button : {m_acceptButton, close}) {
        button->setStyleSheet(QStringLiteral("min-width: 150px;"));
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    QMetaObject::connectSlotsByName(this);

    const QString last = Global::instance()->settings()->value(kPathKey).toString();
    if (!last.isEmpty()) {
        m_pathField->setText(last);
        listFolder(last);
    }
    updateAcceptButton();
}

bool ImportDialog::holdsProjectFolder(const QString &folder) const
{
    if (!m_project || m_project->folder().isEmpty())
        return false;
    return isSameOrInside(resolved(m_project->folder()), resolved(folder));
}

QStringList ImportDialog::scanFolder(const QString &folder) const
{
    QStringList patterns = Standards::filePatterns();
    patterns += videoPatterns();
    QStringList entries;
    const QDir dir(folder);
    const QStringList subs = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &sub : subs) {
        const QString subPath = dir.absoluteFilePath(sub);
        // The project's own folder (its "project.xml" looks like an inspection file) and the
        // folders holding it are never imported into it.
        if (holdsProjectFolder(subPath))
            continue;
        const QDir subDir(subPath);
        if (subDir.entryList(patterns, QDir::Files).isEmpty())
            continue;
        const QStringList videos = subDir.entryList(videoPatterns(), QDir::Files, QDir::Name);
        if (videos.size() < 2) {
            entries << sub;
            continue;
        }
        for (const QString &video : videos) {
            qDebug() << sub + QLatin1Char('/') + video;
            entries << sub + QLatin1Char('/') + video;
        }
    }
    return entries;
}

void ImportDialog::listFolder(const QString &folder)
{
    m_importFolder = folder;
    QStringList entries = scanFolder(folder);
    if (entries.isEmpty()) {
        // The user picked an inspection folder itself.
        const QString parentFolder = QFileInfo(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())).absolutePath();
        const QStringList parentEntries = scanFolder(parentFolder);
        if (!parentEntries.isEmpty()) {
            entries = parentEntries;
            m_importFolder = parentFolder;
            m_pathField->setText(parentFolder);
        }
    }

    // Entries the project keeps without having read them count as well: their files are the
    // user's, and a folder of their name would be copied over them.
    const QStringList names = m_project ? m_project->inspectionNames(true) + m_project->skippedInspections() : QStringList();
    m_importList->blockSignals(true);
    m_importList->clear();
    for (const QString &entry : qAsConst(entries)) {
        auto *item = new QListWidgetItem(entry, m_importList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        if (entry.contains(QLatin1Char('/')))
            item->setIcon(QIcon(QStringLiteral(":/icons/folder.png")));
        if (holdsEntry(names, entry)) {
            item->setCheckState(Qt::Unchecked);
            item->setFlags(Qt::NoItemFlags);
        }
    }
    m_importList->blockSignals(false);
}

void ImportDialog::updateAcceptButton()
{
    bool checked = false;
    for (int i = 0; i < m_importList->count() && !checked; ++i)
        checked = m_importList->item(i)->checkState() == Qt::Checked;
    m_acceptButton->setEnabled(checked);
}

void ImportDialog::on_chooseImport_clicked()
{
    QSettings &settings = *Global::instance()->settings();
    const QString folder = m_chooser(this, tr("Import-Verzeichnis wählen"), Platform::startFolder({settings.value(kPathKey).toString()}));
    if (folder.isEmpty())
        return;
    settings.setValue(kPathKey, folder);
    m_pathField->setText(folder);
    listFolder(folder);
    updateAcceptButton();
}

void ImportDialog::on_importList_itemChanged(QListWidgetItem *)
{
    updateAcceptButton();
}

void ImportDialog::on_accept_clicked()
{
    if (!m_project)
        return;
    setEnabled(false);
    const QString projectFolder = m_project ? resolved(m_project->folder()) : QString();
    const QString source = resolved(m_importFolder);
    if (m_project && (isSameOrInside(source, projectFolder) || isSameOrInside(projectFolder, source))) {
        MessageDialog(tr("Sie versuchen, Daten aus dem aktuellen Projektpfad zu importieren. \n"
                         "Bitte wählen Sie einen anderen Import-Pfad."),
                      MessageDialog::Ok, MessageDialog::NoTimeout, this)
            .exec();
        setEnabled(true);
        return;
    }

    QStringList entries;
    for (int i = 0; i < m_importList->count(); ++i) {
        if (m_importList->item(i)->checkState() == Qt::Checked)
            entries << m_importList->item(i)->text();
    }

    // What the project's file system cannot hold, and a name that stands for a link there, are
    // known before anything is copied.
    const FileHelper::FileSystemRules rules = FileHelper::fileSystemRules(m_project->folder());
    FileProgress problems;
    qint64 neededBytes = 0;
    // Two entries, or an entry and a folder the project has, whose names the file system holds
    // as one would be merged.
    // (name, the entry's source when it is one of those imported)
    QHash<QString, QPair<QString, QString>> byFolded;
    for (const QString &held : QDir(m_project->folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        byFolded.insert(FileHelper::foldedName(held, rules), qMakePair(held, QString()));
    for (const QString &entry : qAsConst(entries)) {
        const QString path = m_importFolder + QLatin1Char('/') + entry;
        const QString name = targetName(entry);
        const QString target = m_project->folder() + QLatin1Char('/') + name;
        const QString folded = FileHelper::foldedName(name, rules);
        const auto other = byFolded.constFind(folded);
        if (other != byFolded.constEnd() && other->first != name) {
            problems.fail(path, FileHelper::twinProblem(other->first));
            if (!other->second.isEmpty())
                problems.fail(other->second, FileHelper::twinProblem(name));
            continue;
        }
        byFolded.insert(folded, qMakePair(name, path));
        if (QFileInfo(target).isSymLink()) {
            problems.fail(target, tr("Im Projekt steht unter diesem Namen eine Verknüpfung; durch sie wird nicht "
                                     "geschrieben."));
            continue;
        }
        qint64 bytes = 0;
        if (entry.contains(QLatin1Char('/')))
            FileHelper::checkFileCopy(path, path.mid(path.lastIndexOf(QLatin1Char('/')) + 1), rules, problems, &bytes);
        else
            FileHelper::checkCopy(path, rules, problems, &bytes);
        const QString nameProblem = FileHelper::nameProblem(name, rules);
        if (!nameProblem.isEmpty())
            problems.fail(path, nameProblem);
        neededBytes += bytes;
    }
    if (problems.hasFailed()) {
        Reporter::error(tr("Der Import ist so nicht möglich; es wurde nichts kopiert:\n%1").arg(problems.errorString()));
        setEnabled(true);
        return;
    }
    const double neededMB = double(neededBytes) / 1024.0 / 1024.0;
    const double freeMB = FileHelper::freeSpaceMB(m_project->folder());
    if (neededMB > freeMB) {
        MessageDialog(tr("Es ist nicht genügend Speicher zum Importieren vorhanden.\n"
                         "Es werden %1MB benötigt, aber nur %2MB sind vorhanden.")
                          .arg(QString::number(neededMB, 'f', 2), QString::number(freeMB, 'f', 2)),
                      MessageDialog::NoButton, std::chrono::seconds(2), this)
            .exec();
        setEnabled(true);
        return;
    }

    qint64 total = 0;
    for (const QString &entry : qAsConst(entries)) {
        const QString path = m_importFolder + QLatin1Char('/') + entry;
        total += entry.contains(QLatin1Char('/')) ? QFileInfo(path).size() : qint64(FileHelper::folderSizeKB(path) * 1024.0);
    }
    ProgressDialog progress(this);
    progress.hideFineProgress();
    WorkProgress work;
    work.setTotal(total);
    // Every entry is copied before any is added to the project: a cancel leaves the project as
    // it was, in its folder and in its list. The copies touch only files; the project takes
    // the inspections on this thread afterwards.
    QVector<Step> copied;
    QStringList notImported;
    progress.run(work, [&] {
        for (int i = 0; i < entries.size() && !work.isCancelled(); ++i) {
            work.setStep(tr("Importiere Haltung %1 von %2.").arg(i + 1).arg(entries.size()));
            const QString entry = entries.at(i);
            QVector<FileProgress::Failure> failures;
            Step step = copyEntry(entry, work, failures);
            if (work.isCancelled()) {
                copied << step;
                break;
            }
            if (step.copied) {
                copied << step;
                continue;
            }
            const QString reasons = FileProgress::lines(failures);
            Reporter::error(tr("Die Haltung %1 konnte nicht vollständig kopiert werden; sie wird nicht importiert.").arg(entry)
                            + (reasons.isEmpty() ? QString() : QLatin1Char('\n') + reasons));
            undo(step);
            notImported << entry;
        }
    });
    if (work.isCancelled()) {
        bool undone = true;
        for (int i = copied.size() - 1; i >= 0; --i)
            undone = undo(copied[i]) && undone;
        if (undone)
            Reporter::notice(tr("Der Import wurde abgebrochen."));
        else
            Reporter::error(tr("Der Import wurde abgebrochen; was er ins Projekt gebracht hatte, konnte nicht ganz "
                               "entfernt werden."));
        setEnabled(true);
        return;
    }
    QStringList left;
    for (Step &step : copied) {
        if (importEntry(step.name)) {
            // What the import replaced is gone for good.
            for (const auto &kept : qAsConst(step.kept))
                QFile::remove(kept.second);
            if (!step.video) {
                for (const QString &hidden : hiddenEntriesBelow(m_importFolder + QLatin1Char('/') + step.name))
                    left << QDir::toNativeSeparators(m_importFolder + QLatin1Char('/') + step.name + QLatin1Char('/') + hidden);
            }
        } else {
            undo(step);
            notImported << step.name;
        }
    }
    // An import that brought something ends with a word on what it did: how many came, which
    // did not (each was reported on its own as it failed) and, since a copy takes no hidden
    // entries along (notes kept by other programs among them), which of those stayed behind.
    // One that brought nothing has said why for each entry.
    const int imported = int(entries.size() - notImported.size());
    if (imported > 0) {
        QString summary = tr("%1 von %2 Haltungen wurden importiert.").arg(imported).arg(entries.size());
        if (!notImported.isEmpty())
            summary += QLatin1Char('\n') + tr("Nicht importiert: %1").arg(notImported.join(QStringLiteral(", ")));
        if (!left.isEmpty())
            summary += QStringLiteral("\n\n")
                       + tr("Diese versteckten Dateien wurden nicht mit importiert:\n%1").arg(left.join(QLatin1Char('\n')));
        Reporter::notice(summary);
    }
    accept();
}

ImportDialog::Step ImportDialog::copyEntry(const QString &entry, WorkProgress &work, QVector<FileProgress::Failure> &failures)
{
    Step step;
    step.name = targetName(entry);
    step.target = m_project->folder() + QLatin1Char('/') + step.name;
    const QString source = m_importFolder + QLatin1Char('/') + entry;
    const QString video = entry.contains(QLatin1Char('/')) ? entry.mid(entry.lastIndexOf(QLatin1Char('/')) + 1) : QString();
    step.video = !video.isEmpty();
    // What the folder held before, so that a failed import takes away only what it brought.
    step.existed = FileHelper::entryAt(step.target);
    step.before = step.existed ? entriesBelow(step.target) : QSet<QString>();

    // The files the copy will replace are kept until the entry is in the project.
    QStringList replaced;
    if (!video.isEmpty()) {
        replaced << step.target + QLatin1Char('/') + video;
    } else if (step.existed) {
        const QDir sourceDir(source);
        for (QDirIterator it(source, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             it.hasNext();) {
            it.next();
            if (!it.fileInfo().isDir() || it.fileInfo().isSymLink())
                replaced << step.target + QLatin1Char('/') + sourceDir.relativeFilePath(it.filePath());
        }
    }
    for (const QString &path : qAsConst(replaced)) {
        // A file reached through a link to another place is none the copy replaces: it does not
        // write through links.
        mode_t mode = 0;
        if (!FileHelper::entryAt(path, &mode) || S_ISDIR(mode) || !FileHelper::isStrictlyInside(path, m_project->folder()))
            continue;
        QString error;
        const QString kept = FileHelper::keepAside(path, QStringLiteral(".vor-import"), &error);
        if (kept.isEmpty()) {
            failures += FileProgress::Failure{path, tr("Die bisherige Datei kann nicht aufbewahrt werden: %1").arg(error)};
            return step;
        }
        step.kept << qMakePair(path, kept);
    }

    FileProgress copy;
    copy.countTowards(work);
    if (video.isEmpty())
        step.copied = FileHelper::copyDirectory(source, step.target, m_project->folder(), copy);
    else
        step.copied = FileHelper::isStrictlyInside(step.target, m_project->folder()) && QDir().mkpath(step.target)
                      && FileHelper::copyFile(source, step.target + QLatin1Char('/') + video, copy);
    failures += copy.failures();
    return step;
}

bool ImportDialog::undo(Step &step)
{
    bool undone = true;
    // The replaced files first: their hidden names are among what the import added.
    for (const auto &kept : qAsConst(step.kept))
        undone = FileHelper::putBack(kept.second, kept.first) && undone;
    step.kept.clear();
    return removeImported(step.target, step.existed, step.before) && undone;
}

QString ImportDialog::targetName(const QString &entry)
{
    if (!entry.contains(QLatin1Char('/')))
        return entry;
    const QString video = entry.mid(entry.lastIndexOf(QLatin1Char('/')) + 1);
    return video.left(video.lastIndexOf(QLatin1Char('.')));
}

bool ImportDialog::importEntry(const QString &name)
{
    // The one video of the folder is named after it, keeping its own suffix, so that the
    // inspection finds it by base name.
    const QDir target(m_project->folder() + QLatin1Char('/') + name);
    const QStringList videos = target.entryList(videoPatterns(), QDir::Files, QDir::Unsorted);
    QString renamedFrom;
    QString renamedTo;
    if (videos.size() == 1) {
        const QString video = videos.first();
        const int dot = video.lastIndexOf(QLatin1Char('.'));
        const QString suffix = dot >= 0 ? video.mid(dot) : QString();
        if (video.left(dot >= 0 ? dot : video.size()) != name) {
            renamedFrom = target.absoluteFilePath(video);
            renamedTo = target.absoluteFilePath(name + suffix);
            const bool renamed = FileHelper::renameWithin(renamedFrom, renamedTo, target.absolutePath());
            qDebug() << "renamed: " << renamed;
            if (!renamed)
                renamedFrom.clear();
        }
    }
    if (loadInspection(name))
        return true;
    // The video may have been in the folder before: it gets its own name back.
    if (!renamedFrom.isEmpty())
        FileHelper::renameWithin(renamedTo, renamedFrom, target.absolutePath());
    return false;
}

bool ImportDialog::removeImported(const QString &target, bool existed, const QSet<QString> &before)
{
    if (!existed)
        return !FileHelper::entryAt(target) || FileHelper::removeDirectory(target, m_project->folder());
    // Deepest first, so that a folder the import made is empty when its turn comes.
    QStringList added = entriesBelow(target).subtract(before).values();
    std::sort(added.begin(), added.end(),
              [](const QString &a, const QString &b) { return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/')); });
    const QDir dir(target);
    bool removed = true;
    for (const QString &entry : qAsConst(added)) {
        const QString path = dir.absoluteFilePath(entry);
        const QFileInfo info(path);
        if (info.isDir() && !info.isSymLink())
            removed = dir.rmdir(entry) && removed;
        else
            removed = QFile::remove(path) && removed;
    }
    return removed;
}

Investigation *ImportDialog::loadInspection(const QString &folderName)
{
    const QString base = m_project->folder() + QLatin1Char('/') + folderName + QLatin1Char('/') + folderName;
    std::unique_ptr<Investigation> inspection;
    QString fileName;
    const QString file = Project::inspectionFileOf(base);
    if (!file.isEmpty()) {
        bool reported = false;
        inspection = Project::loadInspectionFile(file, &reported);
        if (!inspection) {
            if (!reported)
                Reporter::error(tr("Die Art der Haltungsdatei %1 ist nicht zu erkennen; sie wird nicht importiert.")
                                    .arg(QDir::toNativeSeparators(file)));
            return nullptr;
        }
    } else {
        // An inspection without a standard is named after its video.
        const QString suffix = FileHelper::findVideoByBaseName(base);
        if (suffix.isEmpty()) {
            Reporter::error(tr("Im Ordner %1 wurde keine Haltung gefunden.").arg(folderName));
            return nullptr;
        }
        inspection = Project::loadInspectionFile(base + suffix);
    }
    fileName = inspection->fileName();
    Investigation *loaded = inspection.get();
    // A folder merged into one the project holds replaces that inspection, unless what holds it
    // refuses (its unsaved edits kept); either way the project takes it.
    if (Investigation *held = m_project->inspectionByName(fileName)) {
        if (!m_project->replaceInspection(m_project->inspections().indexOf(held), loaded))
            return nullptr;
    } else {
        m_project->addInspection(loaded);
    }
    static_cast<void>(inspection.release());
    return loaded;
}
