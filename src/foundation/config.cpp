/*
 * Keeps the program's options in memory and moves them to and from an INI file through QSettings.
 * The Setting table drives applyDefaults(), load() and save() alike through member pointers, while
 * the project path, language and class colours are handled by hand. load() first checks the file's
 * size and content, and a refused file gives the defaults and a notice. Language changes go
 * through setLanguage(), which replaces up to three translators owned by the application object
 * and tracked by QPointer.
 */
#include "foundation/config.h"

#include "foundation/inifile.h"
#include "foundation/platform/platform.h"
#include "foundation/readguard.h"
#include "foundation/reporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QVariant>

#include <memory>
#include <type_traits>
#include <variant>

namespace {

const char *const kFileName = "tsconfig.ini";

// Returns null when the file is missing or fails to load; the unique_ptr then deletes a translator
// that did not load.
QTranslator *installTranslator(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path))
        return nullptr;
    // The application owns it from here on.
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator.get());
    return translator.release();
}

// The QPointer is null when the application already deleted the translator, so nothing is removed
// or deleted twice; it is reset to null either way.
void removeTranslator(QPointer<QTranslator> &translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        // A child of the application, which would keep it until exit.
        delete translator;
    }
    translator = nullptr;
}

} // namespace

// Every plain option, in the order it is written. Load and save both walk this table, so a key
// cannot be read under one name and written under another. The project path, the language, the
// class colours and the constant meter position need their own code in load() and save().
struct Config::Setting
{
    using Member = std::variant<bool Config::*, int Config::*, QString Config::*>;

    const char *group;
    const char *key;
    Member member;
    QVariant defaultValue;

    // For example group "Video" and key "Blending" give "Video/Blending", the key QSettings reads
    // and writes.
    QString path() const { return QLatin1String(group) + QLatin1Char('/') + QLatin1String(key); }
};

// Built once on first use; each default is a QVariant that assign() converts to the member's own
// type.
const QVector<Config::Setting> &Config::settings()
{
    static const QVector<Setting> table = {
        {"Video", "Blending", &Config::m_blending, false},
        {"Video", "DateFlag", &Config::m_dateFlag, false},
        {"Video", "TimeFlag", &Config::m_timeFlag, false},
        {"Video", "MeterFlag", &Config::m_meterFlag, false},
        {"Video", "FirmFlag", &Config::m_firmFlag, false},
        {"Video", "FirmText", &Config::m_firmText, QString()},
        {"Video", "TextTime", &Config::m_textTime, 4},
        {"Video", "BaseTime", &Config::m_baseTime, 3},
        {"Video", "JpegText", &Config::m_jpegText, true},
        {"Video", "StartHA", &Config::m_startHA, false},
        {"Video", "EndEH", &Config::m_endEH, false},
        {"Report", "FotoStyle", &Config::m_fotoStyle, 6},
        {"Report", "PipelineLayout", &Config::m_pipelineLayout, 1},
        {"Report", "MakeTextReport", &Config::m_makeTextReport, false},
        {"Report", "ColorDamage", &Config::m_colorDamage, false},
        {"Report", "ColorProjects", &Config::m_colorProjects, false},
        {"Report", "ProximateHint", &Config::m_proximateHint, false},
        {"Classify", "ClassifyFlag", &Config::m_classifyFlag, false},
        {"Display", "WithInspectionNames", &Config::m_withInspectionNames, true},
        {"3D", "LabelText", &Config::m_labelText, 0},
        {"3D", "LabelTextCustom", &Config::m_labelTextCustom, QString()},
        {"3D", "LabelFontSize", &Config::m_labelFontSize, 8},
        {"3D", "LabelFont", &Config::m_labelFont, QString()},
        {"3D", "LabelStyle", &Config::m_labelStyle, 0},
        {"3D", "LabelStyleColorText", &Config::m_labelStyleColorText, 0},
        {"3D", "LabelStyleColorBackground", &Config::m_labelStyleColorBackground, 0},
        {"3D", "LabelStyleColorLine", &Config::m_labelStyleColorLine, 0},
    };
    return table;
}

namespace {

// Stores value, converted to the member's type, in the member of config.
template <typename Object>
void assign(Object &config, const std::variant<bool Object::*, int Object::*, QString Object::*> &member,
            const QVariant &value)
{
    // std::visit instantiates the lambda for whichever member pointer the variant holds;
    // value<Type>() gives a default-constructed Type (false, 0, empty) when the value cannot be
    // converted.
    std::visit(
        [&](auto pointer) {
            using Type = std::decay_t<decltype(config.*pointer)>;
            config.*pointer = value.value<Type>();
        },
        member);
}

template <typename Object>
QVariant valueOf(const Object &config, const std::variant<bool Object::*, int Object::*, QString Object::*> &member)
{
    // Wraps the member's current value in a QVariant of the member's own type, which QSettings
    // then writes.
    return std::visit([&](auto pointer) { return QVariant(config.*pointer); }, member);
}

} // namespace

Config::Config(const QString &dataDirectory)
    : m_dataDirectory(dataDirectory)
    , m_classColors(defaultClassColors())
{
    // The trailing slash lets filePath() append the file name directly.
    if (!m_dataDirectory.endsWith(QLatin1Char('/')))
        m_dataDirectory += QLatin1Char('/');
    // Members without initialisers get their values from the table here, before any load().
    applyDefaults();
}

Config::~Config()
{
    // Translators the application already deleted are skipped through the QPointer check in
    // removeTranslator().
    removeTranslator(m_qtTranslator);
    removeTranslator(m_programTranslator);
    removeTranslator(m_libraryTranslator);
}

void Config::applyDefaults()
{
    for (const Setting &setting : settings())
        assign(*this, setting.member, setting.defaultValue);
}

QString Config::filePath() const
{
    // cleanPath collapses doubled slashes and dot segments, so "data/" yields "data/tsconfig.ini".
    return QDir::cleanPath(m_dataDirectory + QLatin1String(kFileName));
}

// Whether the settings file may be handed to QSettings: within the size of a store, and with no
// typed value but the class colours the program writes (QSettings rebuilds typed values from
// bytes in the file, trusting them). A missing file reads as the defaults and is no fault.
bool Config::fileIsReadable(QString &refusal) const
{
    const QString path = filePath();
    if (!QFileInfo::exists(path))
        return true;
    QByteArray bytes;
    // refusal then carries ReadGuard's reason, such as a file over the size limit.
    if (!ReadGuard::readFile(path, ReadGuard::SmallFileLimit, bytes, refusal))
        return false;
    if (IniFile::hasOnlyPlainValuesOrColours(bytes))
        return true;
    refusal = QCoreApplication::translate("Config", "Sie enthält Werte in einer Form, die das Programm nicht schreibt.");
    return false;
}

void Config::load(const QString &projectsRoot)
{
    QString refusal;
    if (!fileIsReadable(refusal)) {
        // The file is ignored as a whole: table defaults, default class colours and the given or
        // default project path.
        applyDefaults();
        m_projectPath = projectsRoot.isEmpty() ? defaultProjectPath() : projectsRoot;
        m_classColors = defaultClassColors();
        Reporter::notice(QCoreApplication::translate("Config", "Die Einstellungen in %1 konnten nicht gelesen werden; es "
                                                               "gelten die Voreinstellungen.\n%2")
                             .arg(QDir::toNativeSeparators(filePath()), refusal));
        // Language 0 is German, which is built in, so only the Qt translator is tried for it.
        setLanguage(0);
        return;
    }
    QSettings s(filePath(), QSettings::IniFormat);

    // An explicit projectsRoot wins; an empty stored path falls through to defaultProjectPath(),
    // which may create and announce the folder.
    m_projectPath = projectsRoot.isEmpty() ? s.value(QStringLiteral("Config/ProjectPath")).toString() : projectsRoot;
    if (m_projectPath.isEmpty())
        m_projectPath = defaultProjectPath();
    // Read here but applied only at the end, after every option is loaded.
    const int language = s.value(QStringLiteral("Config/Language"), 0).toInt();

    for (const Setting &setting : settings())
        assign(*this, setting.member, s.value(setting.path(), setting.defaultValue));

    s.beginGroup(QStringLiteral("Classify"));
    m_classColors.clear();
    // IniFile::beginReadArray gives the count of entries; each is read back as a QColor.
    const int colorCount = IniFile::beginReadArray(s, QStringLiteral("Colors"));
    for (int i = 0; i < colorCount; ++i) {
        s.setArrayIndex(i);
        m_classColors.append(s.value(QStringLiteral("color")).value<QColor>());
    }
    s.endArray();
    // Fewer than five colours, none included, replace the whole list with the defaults; a longer
    // list is kept, though classColor() reads only the first five.
    if (m_classColors.size() < 5)
        m_classColors = defaultClassColors();
    s.endGroup();

    // Does nothing when the language equals the current one, so translators are reloaded only on a
    // change.
    setLanguage(language);
}

bool Config::save() const
{
    // IniFile::writeWhole runs the lambda against a QSettings and returns whether the file was
    // written.
    return IniFile::writeWhole(filePath(), [this](QSettings &s) {
        s.setValue(QStringLiteral("Config/ProjectPath"), m_projectPath);
        s.setValue(QStringLiteral("Config/Language"), m_language);
        // The same table as load(), so each key is written under the name it is read.
        for (const Setting &setting : settings())
            s.setValue(setting.path(), valueOf(*this, setting.member));
        // Written for older readers of the file, which expect it; never read.
        s.setValue(QStringLiteral("Video/MeterPosition"), 0);

        s.beginGroup(QStringLiteral("Classify"));
        // The array's size is written with it, which load() reads back as the count.
        s.beginWriteArray(QStringLiteral("Colors"));
        for (int i = 0; i < m_classColors.size(); ++i) {
            s.setArrayIndex(i);
            s.setValue(QStringLiteral("color"), m_classColors.at(i));
        }
        s.endArray();
        s.endGroup();
    });
}

QString Config::languageCode(int language)
{
    static const char *const codes[] = {"de", "da", "en", "es", "fi", "fr", "hr", "nb", "pl", "ru"};
    // Any index outside 0 to 9, the -1 before the first load included, gives English.
    if (language < 0 || language > 9)
        return QStringLiteral("en");
    return QLatin1String(codes[language]);
}

QString Config::dateFormat(int language)
{
    QString format = QLocale(languageCode(language)).dateFormat(QLocale::ShortFormat);
    // For example a short format "dd.MM.yy" becomes "dd.MM.yyyy"; a format already holding "yyyy"
    // stays as it is.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

void Config::setLanguage(int language)
{
    // m_language starts at -1, so the first call with any index reloads the translators.
    if (language == m_language)
        return;
    m_language = language;
    reloadTranslators();
}

void Config::reloadTranslators()
{
    // All three are removed first so that nothing of the previous language stays installed.
    removeTranslator(m_qtTranslator);
    removeTranslator(m_programTranslator);
    removeTranslator(m_libraryTranslator);

    const QString dataDir = QCoreApplication::applicationDirPath() + QStringLiteral("/data/");
    QString code = languageCode(m_language);
    // A missing file leaves this pointer null, and the interface keeps Qt's own texts.
    m_qtTranslator = installTranslator(dataDir + QStringLiteral("qt_%1.qm").arg(code));
    if (m_language == 0)
        return; // German is built in

    // Without the program's file for this language, both program and library fall back to English.
    if (!QFileInfo::exists(dataDir + QStringLiteral("ZOZOrure_%1.qm").arg(code)))
        code = QStringLiteral("en");
    m_programTranslator = installTranslator(dataDir + QStringLiteral("ZOZOrure_%1.qm").arg(code));
    m_libraryTranslator = installTranslator(dataDir + QStringLiteral("ZOZOrureLibrary_%1.qm").arg(code));
}

QColor Config::classColor(int classIndex) const
{
    // Only indices 0 to 4 that the list holds; any other gives black.
    if (classIndex < 0 || classIndex > 4 || classIndex >= m_classColors.size())
        return QColor(Qt::black);
    return m_classColors.at(classIndex);
}

void Config::setClassColor(int classIndex, const QColor &color)
{
    // resize(5) pads with invalid colours or cuts a longer list to five, even when the index is
    // then out of range.
    m_classColors.resize(5);
    if (classIndex >= 0 && classIndex <= 4)
        m_classColors[classIndex] = color;
}

QString Config::fotoStyleImageName(int fotoStyle)
{
    static const char *const names[] = {"1_2.png", "1_3.png", "2_2.png", "2_3.png",
                                        "3_2.png", "3_3.png", "1_2_Text.png", "1_3_Text.png"};
    // Styles outside 0 to 7 fall back to the first image.
    if (fotoStyle < 0 || fotoStyle > 7)
        return QStringLiteral("1_2.png");
    return QLatin1String(names[fotoStyle]);
}

QVector<QColor> Config::defaultClassColors()
{
    QVector<QColor> colors;
    // Shades of red from 0 to 204: i = 4 gives (204, 0, 0).
    for (int i = 0; i < 5; ++i)
        colors.append(QColor(51 * i, 0, 0, 255));
    return colors;
}

QString Config::defaultProjectPath()
{
    const QString path = Platform::documentsFolder() + QStringLiteral("/ZazudIradezod");
    const bool existed = QFileInfo(path).isDir();
    // When the folder cannot be created its path is still returned, without a notice.
    if (!QDir().mkpath(path))
        return path;
    // The notice comes only when this call created the folder.
    if (!existed)
        Reporter::notice(QCoreApplication::translate("Config", "Als Projektverzeichnis wurde %1 voreingestellt.").arg(path));
    return path;
}
