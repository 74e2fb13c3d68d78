/*
 * Keeps the list of company records in the data directory's INI file, along with the index of the
 * current one. load appends the companies of the "Firms" array and takes "currentFirm", while save
 * rewrites the whole file through IniFile::writeWhole. When an existing file fails its checks,
 * load sets m_loadFailed, and save refuses to run while that flag stands, so companies that never
 * reached memory are not overwritten. All lookups by name go through indexOf, which takes the
 * first exact match.
 */
#include "foundation/firmstore.h"

#include "foundation/inifile.h"
#include "foundation/readguard.h"
#include "foundation/reporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <limits>

namespace {
const char *const kFileName = "tsfirm.ini";
}

FirmStore::FirmStore(const QString &dataDirectory)
    : m_dataDirectory(QDir(dataDirectory).absolutePath())
{
}

QString FirmStore::filePath() const
{
    return QDir::cleanPath(m_dataDirectory + QLatin1Char('/') + QLatin1String(kFileName));
}

bool FirmStore::load()
{
    const QString path = filePath();
    const QFileInfo info(path);
    // Cleared before anything else, so a missing file still counts as success and leaves save free
    // to write.
    m_loadFailed = false;
    if (!info.exists())
        return true;
    const auto unreadable = [this, &path](const QString &reason = QString()) {
        m_loadFailed = true;
        QString text = QCoreApplication::translate("FirmStore", "Die Firmendaten \"%1\" konnten nicht gelesen werden.")
                           .arg(QDir::toNativeSeparators(path));
        if (!reason.isEmpty())
            text += QLatin1Char('\n') + reason;
        Reporter::error(text);
        return false;
    };
    QFile probe;
    QString refusal;
    // The open takes no size limit, so an oversized file is reported with its own reason from
    // sizeRefusal below.
    if (!info.isFile() || !ReadGuard::openFile(probe, path, std::numeric_limits<qint64>::max(), refusal))
        return unreadable();
    const QString tooLarge = ReadGuard::sizeRefusal(path, ReadGuard::SmallFileLimit);
    if (!tooLarge.isEmpty())
        return unreadable(tooLarge);
    // Files holding @Variant or @DateTime values are refused before QSettings gets to decode them.
    if (!IniFile::hasOnlyPlainValues(path))
        return unreadable();
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return unreadable();

    // Taken unchecked; currentFirm() answers an out-of-range index with a default record.
    m_current = settings.value(QStringLiteral("currentFirm"), 0).toInt();
    // The stored size is capped at the groups actually present: a size of 1000 with three entries
    // reads three.
    const int size = IniFile::beginReadArray(settings, QStringLiteral("Firms"));
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        Firm firm;
        firm.readKeys(settings);
        m_firms.append(firm);
    }
    settings.endArray();
    return true;
}

bool FirmStore::save() const
{
    if (m_loadFailed) {
        Reporter::error(QCoreApplication::translate("FirmStore", "Die Firmendaten \"%1\" wurden nicht gelesen und werden nicht überschrieben.")
                            .arg(QDir::toNativeSeparators(filePath())));
        return false;
    }
    return IniFile::writeWhole(filePath(), [this](QSettings &settings) {
        settings.setValue(QStringLiteral("currentFirm"), m_current);
        settings.beginWriteArray(QStringLiteral("Firms"));
        for (int i = 0; i < m_firms.size(); ++i) {
            settings.setArrayIndex(i);
            m_firms.at(i).writeKeys(settings);
        }
        settings.endArray();
    });
}

Firm FirmStore::currentFirm() const
{
    if (m_current >= 0 && m_current < m_firms.size())
        return m_firms.at(m_current);
    return Firm();
}

void FirmStore::setCurrentFirm(const QString &name)
{
    // An unknown name gives -1, which is raised to 0, so the first company becomes current.
    m_current = std::max(indexOf(name), 0);
}

Firm FirmStore::firm(const QString &name) const
{
    const int index = indexOf(name);
    return index >= 0 ? m_firms.at(index) : Firm();
}

bool FirmStore::contains(const QString &name) const
{
    return indexOf(name) >= 0;
}

int FirmStore::indexOf(const QString &name) const
{
    for (int i = 0; i < m_firms.size(); ++i) {
        if (m_firms.at(i).name() == name)
            return i;
    }
    return -1;
}

QStringList FirmStore::names() const
{
    QStringList result;
    for (const Firm &firm : m_firms) {
        if (!firm.name().isEmpty())
            result.append(firm.name());
    }
    // QString ordering compares UTF-16 code units, so "Zeta" sorts before "alpha".
    std::sort(result.begin(), result.end());
    return result;
}

bool FirmStore::addFirm(const Firm &firm)
{
    // names() leaves out empty names, so several nameless companies can be added.
    if (names().contains(firm.name()))
        return false;
    m_firms.append(firm);
    return true;
}

int FirmStore::updateFirm(const QString &name, const Firm &firm)
{
    const int index = indexOf(name);
    if (index >= 0)
        m_firms[index] = firm;
    return index;
}

void FirmStore::removeFirm(const QString &name)
{
    const int index = indexOf(name);
    if (index < 0)
        return;
    m_firms.removeAt(index);
    // With current 3, removing index 1 gives current 2, which is still the same company.
    if (index < m_current)
        --m_current;
}
