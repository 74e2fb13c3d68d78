// Times loading and saving an inspection of many observations, in each exchange format of the
// EN family (EN 13508-2, DWA-M 149-2, ISYBAU 2006), against a bare QXmlStreamReader pass over
// the same file and a bare QXmlStreamWriter write of the same elements, and prints the ratios
// (our time / bare time). A save replaces its file durably (temporary file, size check, flush to
// the disk, rename) and writes the one-line side file the same way, so the bare write does
// exactly that too: otherwise the ratio would measure the disk. A save also reads back what it
// writes before the file takes the old one's place (a file that would not come back as it is is
// refused), and it does so while the disk writes: the bare write reads back the bytes it writes
// in the same way, a bare read of them beside the write. Load + save is shown against that bare
// read and write (the goal is at most 1.2), each floor's time printed beside the program's, and
// the floor checks that its read-back read what the bare read of the file reads.
//
// Each format is timed at the given number of observations and at ten times as many, so that
// what grows faster than the file shows: the load's growth is printed beside the bare read's.
// The ratios are taken round by round (program and bare pass side by side) and shown as median
// and min-max.
//
// Growth beyond ten times is not always the reader's. A load holds the whole file and every
// observation at once; past some tens of megabytes the C library gives such blocks back to the
// system when they are freed, so at the larger size every round pays again for fresh pages that
// the smaller size's rounds reuse (the bare read holds nothing). To see the reader alone, run
// with MALLOC_MMAP_THRESHOLD_=4000000000 MALLOC_TRIM_THRESHOLD_=4000000000 in the environment.
//
// The formats "isybau2001" (the fixed-column text file) and "dandas" are timed the same way;
// the bare read of the fixed-column file decodes it and splits it into lines, its bare write
// writes the same bytes durably.
//
// The row "folder" times saving a small inspection into a folder of 5,000 other files against
// saving it into an empty folder (the goal is 1.0: a save looks at its own file's names only).
//
// Usage: bench_inspectionio [observations] [rounds] [formats] [growth]
//        (defaults: 10000, 9, "en,dwa,isybau,folder", 10; growth 1 times one size only)

#include "model/dandas.h"
#include "model/dwam1492.h"
#include "model/en135082.h"
#include "model/isybau2001.h"
#include "model/isybau2006.h"
#include "../benchcheck.h"
#include "../consolereporter.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Token
{
    QXmlStreamReader::TokenType type;
    QString name;
    QString text;
};

// The header every generated file carries; each format adds what it needs.
InspectionHeader benchHeader()
{
    InspectionHeader h;
    h.clear();
    h.sectionName = QStringLiteral("H4711");
    h.startNode = QStringLiteral("S100");
    h.endNode = QStringLiteral("S101");
    h.street = QStringLiteral("Lange Straße");
    h.town = QStringLiteral("Musterhausen");
    h.client = QStringLiteral("Stadtentwässerung");
    h.inspector = QStringLiteral("K. Meier");
    h.profile = QStringLiteral("A");
    h.height = 300;
    h.width = 300;
    return h;
}

void generate(EN135082Investigation &inv, int count)
{
    QRandomGenerator random(20250506);
    InspectionHeader h = benchHeader();
    h.material = QStringLiteral("D");
    h.sewerKind = QStringLiteral("A");
    h.direction = QStringLiteral("A");
    h.videoMedium = QStringLiteral("6");
    h.inspectionLength = count * 0.05;
    inv.setMainData(h);

    const QStringList codes = inv.codes();
    QVector<ObservationRecord> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        ObservationRecord o;
        o.code = codes.at(int(random.bounded(codes.size())));
        int index = -1;
        if (inv.findSubtype(o.code, index)) {
            const QStringList first = inv.character1Tokens(o.code, index);
            o.character1 = first.at(int(random.bounded(first.size())));
            const QStringList second = inv.character2Tokens(o.code, index, o.character1);
            if (!second.isEmpty())
                o.character2 = second.at(int(random.bounded(second.size())));
        }
        o.distance = i * 0.05;
        o.videoTime = QTime(0, 0).addSecs(i);
        if (o.code == QLatin1String("BCD") || o.code == QLatin1String("BCE"))
            o.quantity1Text = QStringLiteral("S%1").arg(i);
        else if (random.bounded(2))
            o.quantity1 = random.bounded(10000) / 100.0;
        if (random.bounded(4) == 0)
            o.quantity2 = random.bounded(500) / 10.0;
        if (random.bounded(3) == 0) {
            o.clockFrom = 1 + int(random.bounded(12));
            if (random.bounded(2))
                o.clockTo = 1 + int(random.bounded(12));
        }
        if (random.bounded(5) == 0)
            o.remark = QStringLiteral("Bemerkung Nr. %1 zur Feststellung & Umgebung").arg(i);
        if (random.bounded(10) == 0)
            o.photoFile = QStringLiteral("img_%1_%2.jpg").arg(i).arg(i / 10);
        if (random.bounded(20) == 0) {
            o.continuousDefect = QStringLiteral("A");
            o.continuousDefectNumber = i % 7;
        }
        o.joint = random.bounded(8) == 0 ? 1 : 0;
        list << o;
    }
    inv.setObservations(list);
}

// For the formats outside the EN family: codes of the catalogue, with the numbers, remarks and
// photos those files hold. Distances and times stay inside their columns, and no two neighbours
// share both (the fixed-column file would join them).
void generatePlain(Investigation &inv, int count)
{
    QRandomGenerator random(20250506);
    InspectionHeader h = benchHeader();
    inv.setMainData(h);

    QStringList codes;
    for (const QString &code : inv.codes()) {
        if (!code.isEmpty() && code.size() <= 4 && !code.startsWith(QLatin1Char('K')) && code != QLatin1String("II")
            && code != QLatin1String("FOTO"))
            codes << code;
    }
    QVector<ObservationRecord> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        ObservationRecord o;
        o.code = codes.at(int(random.bounded(codes.size())));
        o.distance = (i % 90000) * 0.01;
        o.videoTime = QTime(0, 0).addSecs(i % 86400);
        if (random.bounded(2))
            o.quantity1 = random.bounded(10000) / 100.0;
        if (random.bounded(3) == 0) {
            o.clockFrom = 1 + int(random.bounded(12));
            o.clockTo = 1 + int(random.bounded(12));
        }
        if (random.bounded(5) == 0)
            o.remark = QStringLiteral("Bemerkung Nr. %1 zur Feststellung & Umgebung").arg(i);
        if (random.bounded(10) == 0)
            o.photoFile = QStringLiteral("img_%1_%2.jpg").arg(o.videoTime.toString(QStringLiteral("hhmmss"))).arg(i % 1000 + 1);
        list << o;
    }
    inv.setObservations(list);
}

// The bare read: every token of the document, the texts looked at.
qint64 bareReadFrom(QIODevice &device, std::vector<Token> *tokens)
{
    QXmlStreamReader reader(&device);
    qint64 characters = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType type = reader.readNext();
        if (type == QXmlStreamReader::Characters) {
            characters += reader.text().size();
            if (tokens && !reader.isWhitespace())
                tokens->push_back({type, QString(), reader.text().toString()});
        } else if (tokens && type == QXmlStreamReader::StartElement) {
            tokens->push_back({type, reader.name().toString(), QString()});
        } else if (tokens && type == QXmlStreamReader::EndElement) {
            tokens->push_back({type, QString(), QString()});
        }
    }
    return reader.hasError() ? -1 : characters;
}

qint64 bareRead(const QString &path, std::vector<Token> *tokens)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    return bareReadFrom(file, tokens);
}

// The same pass over bytes in memory, as a save reads back what it is about to write.
qint64 bareReadBytes(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    return bareReadFrom(buffer, nullptr);
}

// The bare read of a fixed-column file: decoded and split into its lines.
qint64 bareSplitLines(const QByteArray &bytes)
{
    const QString text = QTextCodec::codecForName("Windows-1252")->toUnicode(bytes);
    return text.splitRef(QLatin1Char('\n')).size();
}

qint64 bareReadLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return bareSplitLines(file.readAll());
}

// Replaces the file at path durably, as plainly as the system allows: a new temporary file, all
// bytes written, closed, its size checked, flushed to the disk, renamed over the target, and the
// folder flushed.
bool durableWrite(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".bareTMP";
    int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const char *at = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, size_t(left));
        if (written <= 0) {
            ::close(fd);
            ::unlink(temporary.constData());
            return false;
        }
        at += written;
        left -= written;
    }
    struct stat info;
    bool ok = ::close(fd) == 0;
    fd = ::open(temporary.constData(), O_RDONLY | O_CLOEXEC);
    ok = ok && fd >= 0 && ::fstat(fd, &info) == 0 && info.st_size == bytes.size() && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!ok || ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

// Writes bytes durably while readBack reads them, side by side as a save does, then the side
// file; false when either failed. What the read-back read (its characters or lines) in *read.
bool writeReadingBack(const QString &path, const QByteArray &bytes, const QByteArray &sideLine,
                      qint64 (*readBack)(const QByteArray &), qint64 *read)
{
    std::future<bool> writing = std::async(std::launch::async, [&] { return durableWrite(path, bytes); });
    *read = readBack(bytes);
    const bool written = writing.get();
    return written && *read >= 0 && durableWrite(path.left(path.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".dat"), sideLine);
}

// The bare write of the same elements, reading them back beside the write, and of the one-line
// side file.
bool bareWrite(const QString &path, const std::vector<Token> &tokens, const QByteArray &sideLine, qint64 *readBack)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QXmlStreamWriter writer(&buffer);
        writer.setCodec("UTF-8");
        writer.setAutoFormatting(true);
        writer.writeStartDocument(QStringLiteral("1.0"), true);
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const Token &t = tokens[i];
            if (t.type == QXmlStreamReader::StartElement) {
                // A leaf element with its text, as the inspection writer writes them.
                if (i + 2 < tokens.size() && tokens[i + 1].type == QXmlStreamReader::Characters
                    && tokens[i + 2].type == QXmlStreamReader::EndElement) {
                    writer.writeTextElement(t.name, tokens[i + 1].text);
                    i += 2;
                } else {
                    writer.writeStartElement(t.name);
                }
            } else if (t.type == QXmlStreamReader::EndElement) {
                writer.writeEndElement();
            }
        }
        writer.writeEndDocument();
        if (writer.hasError())
            return false;
    }
    return writeReadingBack(path, bytes, sideLine, bareReadBytes, readBack);
}

// Whether two lists hold the same observations: every field, or (made against read) what every
// format keeps of them: the code, the place to the centimetre and the time.
bool sameObservations(const QVector<ObservationRecord> &a, const QVector<ObservationRecord> &b, bool everyField)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const ObservationRecord &x = a.at(i);
        const ObservationRecord &y = b.at(i);
        if (x.code != y.code || std::abs(x.distance - y.distance) > 0.005 || x.videoTime != y.videoTime)
            return false;
        if (everyField
            && (x.distance != y.distance || x.remark != y.remark || x.photoFile != y.photoFile || x.character1 != y.character1
                || x.character2 != y.character2 || x.quantity1 != y.quantity1 || x.quantity2 != y.quantity2
                || x.quantity1Text != y.quantity1Text || x.quantity2Text != y.quantity2Text || x.clockFrom != y.clockFrom
                || x.clockTo != y.clockTo || x.damageClass != y.damageClass || x.joint != y.joint
                || x.continuousDefect != y.continuousDefect || x.continuousDefectNumber != y.continuousDefectNumber))
            return false;
    }
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QString spread(const std::vector<double> &values)
{
    const auto range = std::minmax_element(values.begin(), values.end());
    return QStringLiteral("%1 (%2-%3)").arg(median(values), 0, 'f', 2).arg(*range.first, 0, 'f', 2).arg(*range.second, 0, 'f', 2);
}

double ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Format
{
    const char *key;  // chooses the format on the command line
    const char *name; // shown
    std::function<std::unique_ptr<Investigation>()> make;
    const char *suffix;
    bool xml;
};

// The times of one size, round by round.
struct Times
{
    std::vector<double> load, save, read, write;
};

// Generates, saves and then times one format; false when something did not work.
bool run(const Format &format, const QString &folder, int count, int rounds, Times &times)
{
    const QString fileName = QStringLiteral("H4711.") + QLatin1String(format.suffix);
    const QString path = folder + fileName;
    const QString barePath = folder + QStringLiteral("bare.") + QLatin1String(format.suffix);
    const QString sidePath = folder + QStringLiteral("H4711.dat");

    QElapsedTimer timer;
    timer.start();
    QVector<ObservationRecord> made;
    {
        std::unique_ptr<Investigation> source = format.make();
        if (auto *en = dynamic_cast<EN135082Investigation *>(source.get()))
            generate(*en, count);
        else
            generatePlain(*source, count);
        made = source->observations();
        source->setFolder(folder);
        source->setFileName(fileName);
        if (!source->save()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    const double generateMs = ms(timer);

    std::vector<Token> tokens;
    if (format.xml ? bareRead(path, &tokens) < 0 : bareReadLines(path) < 0) {
        std::fprintf(stderr, "the generated file does not parse\n");
        return false;
    }
    QFile side(sidePath);
    if (!side.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no side file\n");
        return false;
    }
    const QByteArray sideLine = side.readAll();
    QByteArray fileBytes;
    if (!format.xml) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        fileBytes = file.readAll();
    }

    std::vector<double> construct;
    QVector<ObservationRecord> firstRead;
    qint64 readBack = -1;
    for (int round = 0; round <= rounds; ++round) {
        timer.restart();
        std::unique_ptr<Investigation> inv = format.make();
        const double constructMs = ms(timer);

        timer.restart();
        const bool loaded = inv->load(path);
        const double loadMs = ms(timer);
        if (!loaded || inv->observations().size() != count) {
            std::fprintf(stderr, "load failed (%d observations)\n", inv->observations().size());
            return false;
        }
        // Untimed: the first load read what was written, and each later one (of the file the
        // round before saved) reads every field of it again.
        if (round == 0) {
            firstRead = inv->observations();
            if (!BenchCheck::check(sameObservations(made, firstRead, false),
                                   QStringLiteral("%1: the load did not read the observations written").arg(QLatin1String(format.name))))
                return false;
        } else if (!BenchCheck::check(sameObservations(firstRead, inv->observations(), true),
                                      QStringLiteral("%1: the saved file read back otherwise").arg(QLatin1String(format.name)))) {
            return false;
        }

        timer.restart();
        if (!inv->save()) {
            std::fprintf(stderr, "save failed\n");
            return false;
        }
        const double saveMs = ms(timer);

        timer.restart();
        if (format.xml ? bareRead(path, nullptr) < 0 : bareReadLines(path) < 0)
            return false;
        const double readMs = ms(timer);

        timer.restart();
        if (format.xml ? !bareWrite(barePath, tokens, sideLine, &readBack)
                       : !writeReadingBack(barePath, fileBytes, sideLine, bareSplitLines, &readBack))
            return false;
        const double writeMs = ms(timer);

        if (round == 0)
            continue; // warm-up
        construct.push_back(constructMs);
        times.load.push_back(loadMs);
        times.save.push_back(saveMs);
        times.read.push_back(readMs);
        times.write.push_back(writeMs);
    }

    // The floor read back all that it wrote: what a read of its file reads.
    const qint64 writtenRead = format.xml ? bareRead(barePath, nullptr) : bareReadLines(barePath);
    BenchCheck::check(readBack > 0 && readBack == writtenRead,
                      QStringLiteral("the bare read-back read %1 where a read of the written file reads %2").arg(readBack).arg(writtenRead));
    // The floor wrote what it read.
    if (format.xml) {
        std::vector<Token> rewritten;
        bool same = bareRead(barePath, &rewritten) >= 0 && rewritten.size() == tokens.size();
        for (std::size_t i = 0; same && i < tokens.size(); ++i)
            same = rewritten[i].type == tokens[i].type && rewritten[i].name == tokens[i].name && rewritten[i].text == tokens[i].text;
        BenchCheck::check(same, QStringLiteral("the bare write did not write the elements the bare read found"));
    } else {
        QFile written(barePath);
        BenchCheck::check(written.open(QIODevice::ReadOnly) && written.readAll() == fileBytes,
                          QStringLiteral("the bare write did not write the file's bytes"));
    }

    QFile generated(path);
    QFile bare(barePath);
    std::printf("%s inspection: %d observations, %lld bytes (bare copy %lld bytes), generated in %.1f ms\n", format.name, count,
                generated.size(), bare.size(), generateMs);
    std::vector<double> loadRatio, saveRatio, bothRatio, floor, both;
    for (std::size_t i = 0; i < times.load.size(); ++i) {
        loadRatio.push_back(times.load[i] / times.read[i]);
        saveRatio.push_back(times.save[i] / times.write[i]);
        bothRatio.push_back((times.load[i] + times.save[i]) / (times.read[i] + times.write[i]));
        both.push_back(times.load[i] + times.save[i]);
        floor.push_back(times.read[i] + times.write[i]);
    }
    std::printf("median (min-max) of %d rounds, ratios taken round by round:\n", rounds);
    std::printf("  catalogue (construction) %8.2f ms  (not counted below)\n", median(construct));
    std::printf("  load  %s ms   bare read  %s ms   ratio %s\n", qPrintable(spread(times.load)), qPrintable(spread(times.read)),
                qPrintable(spread(loadRatio)));
    std::printf("  save  %s ms   bare write with its read-back beside it %s ms   ratio %s\n", qPrintable(spread(times.save)),
                qPrintable(spread(times.write)), qPrintable(spread(saveRatio)));
    std::printf("  load + save %s ms   floor (bare read, write and read-back beside it) %s ms\n", qPrintable(spread(both)),
                qPrintable(spread(floor)));
    std::printf("  load + save ratio %s against the floor (goal: at most 1.2)\n\n", qPrintable(spread(bothRatio)));
    return true;
}

// How the medians grew from the smaller size to the larger one.
void printGrowth(const char *name, int from, int to, const Times &small, const Times &large)
{
    std::printf("%s, %d -> %d observations: load x%.1f (bare read x%.1f), save x%.1f (bare write x%.1f)\n\n", name, from, to,
                median(large.load) / median(small.load), median(large.read) / median(small.read),
                median(large.save) / median(small.save), median(large.write) / median(small.write));
}

// Saves a small inspection into an empty folder and into one of 5,000 other files (the files of
// 2,500 inspections), in paired rounds, and prints the ratio of the medians.
bool runFolder(const QString &root, int rounds)
{
    const int others = 5000;
    const QString empty = root + QStringLiteral("empty/");
    const QString full = root + QStringLiteral("full/");
    if (!QDir().mkpath(empty) || !QDir().mkpath(full))
        return false;
    for (int i = 0; i < others / 2; ++i) {
        const QString base = full + QStringLiteral("H%1").arg(i, 5, 10, QLatin1Char('0'));
        QFile xml(base + QStringLiteral(".xml"));
        QFile side(base + QStringLiteral(".dat"));
        if (!xml.open(QIODevice::WriteOnly) || !side.open(QIODevice::WriteOnly))
            return false;
        xml.write("<?xml version=\"1.0\"?><DATA/>\n");
        side.write("Kunde\r\n");
    }

    EN135082 inspection(QStringLiteral("de"));
    generate(inspection, 20);
    inspection.setFileName(QStringLiteral("H4711.xml"));
    const auto timedSave = [&inspection](const QString &folder) {
        inspection.setFolder(folder);
        QElapsedTimer timer;
        timer.start();
        if (!inspection.save())
            return -1.0;
        return ms(timer);
    };
    std::vector<double> inEmpty, inFull;
    const int pairs = rounds * 5;
    for (int round = 0; round <= pairs; ++round) {
        // Each order half of the time, so that neither folder always finds the disk busier.
        const bool emptyFirst = round % 2 == 0;
        const double first = timedSave(emptyFirst ? empty : full);
        const double second = timedSave(emptyFirst ? full : empty);
        if (first < 0 || second < 0) {
            std::fprintf(stderr, "save failed\n");
            return false;
        }
        if (round == 0)
            continue; // warm-up
        inEmpty.push_back(emptyFirst ? first : second);
        inFull.push_back(emptyFirst ? second : first);
    }
    std::printf("saving a small inspection (20 observations), median of %d paired rounds:\n", pairs);
    std::printf("  into a folder of %d files %8.2f ms   into an empty folder %8.2f ms   ratio %.2f (goal: 1.0)\n\n", others,
                median(inFull), median(inEmpty), median(inFull) / median(inEmpty));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    reportToConsole();
    const int count = argc > 1 ? qMax(1, atoi(argv[1])) : 10000;
    const int rounds = argc > 2 ? qMax(1, atoi(argv[2])) : 9;
    const QStringList chosen = QString::fromLocal8Bit(argc > 3 ? argv[3] : "en,dwa,isybau,folder").split(QLatin1Char(','));
    const int growth = argc > 4 ? qMax(1, atoi(argv[4])) : 10;

    const Format formats[] = {
        {"en", "EN 13508-2", [] { return std::unique_ptr<Investigation>(new EN135082(QStringLiteral("de"))); }, "xml", true},
        {"dwa", "DWA-M 149-2", [] { return std::unique_ptr<Investigation>(new DWAM1492); }, "xml", true},
        {"isybau", "ISYBAU 2006", [] { return std::unique_ptr<Investigation>(new Isybau2006); }, "xml", true},
        {"isybau2001", "ISYBAU 2001", [] {
             auto inspection = std::unique_ptr<Isybau2001>(new Isybau2001);
             inspection->setNormKind(NormIsybau2001);
             return std::unique_ptr<Investigation>(std::move(inspection));
         }, "lh", false},
        {"dandas", "DanDas", [] { return std::unique_ptr<Investigation>(new DanDas); }, "xml", true},
    };

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 2;
    }
    const QString folder = dir.path() + QLatin1Char('/');
    for (const Format &format : formats) {
        if (!chosen.contains(QLatin1String(format.key)))
            continue;
        Times small, large;
        if (!run(format, folder, count, rounds, small))
            return 2;
        if (growth > 1) {
            if (!run(format, folder, count * growth, rounds, large))
                return 2;
            printGrowth(format.name, count, count * growth, small, large);
        }
    }
    if (chosen.contains(QLatin1String("folder")) && !runFolder(folder + QStringLiteral("folders/"), rounds))
        return 2;
    return BenchCheck::checkedExit();
}
