// Writes seed inputs for the fuzz targets into <folder>/<target>/: inspections, letterheads and
// company files made by the program itself, and the test fixtures in the targets' input form.
#include "fuzzsupport.h"

#include "foundation/config.h"
#include "foundation/firm.h"
#include "foundation/firmstore.h"
#include "model/dandas.h"
#include "model/dwam1492.h"
#include "model/en135082.h"
#include "model/isybau2001.h"
#include "model/isybau2006.h"
#include "foundation/records/printelement.h"
#include "plan/floorplan.h"
#include "plan/graphicsscene.h"
#include "plan/selectableboxitem.h"
#include "plan/selectablelineitem.h"
#include "plan/selectabletextitem.h"
#include "project/project.h"
#include "project/project3d.h"
#include "view3d/camera.h"
#include "view3d/point.h"

#include <QDataStream>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>

#include <cstdio>
#include <memory>

namespace {

// Root folder of all seeds, ending in '/', set by main before any seed is written. Every seed goes
// to target + subfolder + '/' + name, one subfolder per fuzz target.
QString target;

void write(const QString &subfolder, const QString &name, const QByteArray &bytes)
{
    // Makes the subfolder when it is missing and replaces a file of the same name. If the file
    // cannot be opened, nothing is written and nothing is reported, so that seed is simply absent.
    QDir().mkpath(target + subfolder);
    QFile file(target + subfolder + QLatin1Char('/') + name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray read(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file yields an empty array, so a missing fixture becomes an empty
    // seed rather than an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray prefixed(char first, const QByteArray &bytes)
{
    // Puts one byte in front of the content. Within a target, 0 and 1 tell two kinds of input
    // apart: atv.h 0 and isybau.lh 1, the plain side file 0 and isybau.dat 1, tsfirm.ini 0 and the
    // .tks export 1, order lists 0 and the project file 1.
    return QByteArray(1, first) + bytes;
}

InspectionHeader header()
{
    InspectionHeader h;
    // clear() comes first, so every field not set below keeps its cleared value. All inspections
    // here share this one header: section H1 from S1 to S2.
    h.clear();
    h.sectionName = QStringLiteral("H1");
    h.startNode = QStringLiteral("S1");
    h.endNode = QStringLiteral("S2");
    h.street = QStringLiteral("Hauptstraße");
    h.town = QStringLiteral("Musterstadt");
    h.client = QStringLiteral("Stadtwerke");
    h.height = 300;
    h.width = 300;
    h.profile = QStringLiteral("A");
    h.material = QStringLiteral("A");
    h.inspectionLength = 42.5;
    return h;
}

void addObservations(Investigation &inspection)
{
    // The start node comes first, at a video time of 1 s, ahead of all observations.
    inspection.addStartNode(QTime(0, 0, 1));
    ObservationRecord o;
    o.distance = 3.25;
    o.code = QStringLiteral("BAB");
    o.character1 = QStringLiteral("B");
    o.character2 = QStringLiteral("A");
    o.quantity1 = 2;
    o.clockFrom = 3;
    o.clockTo = 5;
    o.videoTime = QTime(0, 1, 2);
    o.remark = QStringLiteral("Riss mit Wurzel");
    o.photoFile = QStringLiteral("img_1_1.jpg");
    inspection.addObservation(o);
    // After clear() the second record starts empty. The third reuses it as it stands, so it
    // differs only in distance (12 instead of 10) and in continuousDefect (B instead of A), both
    // under continuousDefectNumber 1.
    o.clear();
    o.distance = 10;
    o.code = QStringLiteral("BBA");
    o.character1 = QStringLiteral("A");
    o.continuousDefect = QStringLiteral("A");
    o.continuousDefectNumber = 1;
    inspection.addObservation(o);
    o.distance = 12;
    o.continuousDefect = QStringLiteral("B");
    inspection.addObservation(o);
}

template <class Inspection>
QByteArray savedInspection(Inspection &inspection, const QString &fileName)
{
    // Saves into Fuzz::folder()/seeds/ and returns the bytes read back from disk. Every caller
    // uses the same file name, so each save overwrites the last, and the bytes are read before the
    // next inspection is saved. The result of save goes to Fuzz::check.
    const QString folder = Fuzz::folder() + QStringLiteral("seeds/");
    QDir().mkpath(folder);
    inspection.setFolder(folder);
    inspection.setFileName(fileName);
    Fuzz::check(inspection.save(), "a seed inspection is written");
    return read(folder + fileName);
}

void inspectionSeeds()
{
    // One EN135082 seed per language, de.xml and en.xml, both built from the same header and
    // observations.
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("en")}) {
        EN135082 en(language);
        en.setMainData(header());
        addObservations(en);
        write(QStringLiteral("en135082"), language + QStringLiteral(".xml"), savedInspection(en, QStringLiteral("H1.xml")));
    }
    DWAM1492 dwa;
    dwa.setMainData(header());
    addObservations(dwa);
    write(QStringLiteral("dwam1492"), QStringLiteral("made.xml"), savedInspection(dwa, QStringLiteral("H1.xml")));
    Isybau2006 isybau2006;
    isybau2006.setMainData(header());
    addObservations(isybau2006);
    write(QStringLiteral("isybau2006"), QStringLiteral("made.xml"), savedInspection(isybau2006, QStringLiteral("H1.xml")));
    // Fixtures are copied unchanged: the DWA ones go to dwam1492 next to the seed made above, the
    // Isybau 2006 ones to isybau2006.
    const QDir fixtures(QStringLiteral(ZZ_FIXTURES));
    for (const QString &name : {QStringLiteral("two-sections.xml"), QStringLiteral("flat-two-sections.xml"),
                                QStringLiteral("two-inspections.xml")})
        write(QStringLiteral("dwam1492"), name, read(fixtures.filePath(QStringLiteral("dwa/") + name)));
    for (const QString &name : {QStringLiteral("single.xml"), QStringLiteral("delivery.xml"), QStringLiteral("manhole.xml")})
        write(QStringLiteral("isybau2006"), name, read(fixtures.filePath(QStringLiteral("isybau2006/") + name)));

    DanDas dandas;
    dandas.setMainData(header());
    // The DanDas seed gets the start node only, with no observations.
    dandas.addStartNode(QTime(0, 0, 1));
    write(QStringLiteral("dandas"), QStringLiteral("made.xml"), savedInspection(dandas, QStringLiteral("H1.xml")));
    write(QStringLiteral("dandas"), QStringLiteral("fixture.xml"), read(QStringLiteral(ZZ_FIXTURES "/dandas/inspection.xml")));

    // The Isybau 2001 files carry the selector byte: 0 for the .h file, 1 for the .lh file.
    write(QStringLiteral("isybau2001"), QStringLiteral("atv.h"), prefixed(0, read(QStringLiteral(ZZ_FIXTURES "/isybau2001/atv.h"))));
    write(QStringLiteral("isybau2001"), QStringLiteral("isybau.lh"), prefixed(1, read(QStringLiteral(ZZ_FIXTURES "/isybau2001/isybau.lh"))));

    // The side file target gets 0 in front of a one-line text ending in CR LF, and 1 in front of
    // the Isybau fixture.
    write(QStringLiteral("sidefile"), QStringLiteral("en.dat"), prefixed(0, "Stadtwerke Musterstadt\r\n"));
    write(QStringLiteral("sidefile"), QStringLiteral("isybau.dat"), prefixed(1, read(QStringLiteral(ZZ_FIXTURES "/isybau2001/isybau.dat"))));
}

// A catalogue in pieces: each of its types with a few of its codes at a time, and its option
// lists apart, each piece within the catalogue's own root. A whole catalogue of 45-60 KB took
// more than a millisecond per input under the sanitizers, and its pieces reach the same code.
void writeCataloguePieces(const QString &name, const QByteArray &whole)
{
    const QString stem = QFileInfo(name).completeBaseName();
    const QByteArray typeStart("<type>");
    const QByteArray typeEnd("</type>");
    const QByteArray codeStart("<subtype>");
    const QByteArray codeEnd("</subtype>");
    // firstType is where the first type starts, afterTypes the byte after the last </type>, and
    // rootEnd the start of the last end tag, the root's. Three cases fall back to writing the
    // catalogue whole: no <type>; no </type>, where lastIndexOf gives -1 and afterTypes becomes 6,
    // below typeEnd's 7; and a last end tag that lies before the types' end.
    const int firstType = whole.indexOf(typeStart);
    const int afterTypes = whole.lastIndexOf(typeEnd) + typeEnd.size();
    const int rootEnd = whole.lastIndexOf("</");
    if (firstType < 0 || afterTypes < typeEnd.size() || rootEnd < afterTypes) {
        write(QStringLiteral("catalogue"), name, whole);
        return;
    }
    // head is everything before the first type, close is the root end tag. Each piece is head +
    // its part + close, so it keeps the catalogue's root around its content.
    const QByteArray head = whole.left(firstType);
    const QByteArray close = whole.mid(rootEnd);
    // The option lists piece holds whatever lies between the last type and the root end tag.
    write(QStringLiteral("catalogue"), stem + QStringLiteral("-lists.xml"), head + whole.mid(afterTypes, rootEnd - afterTypes) + close);
    constexpr int CodesPerPiece = 4;
    int piece = 0;
    // Walks the types in order. Piece numbers run on across types, so names go stem-1, stem-2 and
    // so on through the whole catalogue.
    for (int type = firstType; type >= 0 && type < afterTypes;) {
        const int end = whole.indexOf(typeEnd, type);
        int code = whole.indexOf(codeStart, type);
        // A first <subtype> found past this type's </type> belongs to a later type, so code
        // becomes end and this type yields no piece.
        if (code < 0 || code > end)
            code = end;
        // The type's own content before its first subtype, repeated at the head of each of its
        // pieces.
        const QByteArray preamble = whole.mid(type, code - type);
        QByteArray codes;
        int inPiece = 0;
        while (code >= 0 && code < end) {
            const int codeStop = whole.indexOf(codeEnd, code) + codeEnd.size();
            codes += whole.mid(code, codeStop - code);
            code = whole.indexOf(codeStart, codeStop);
            // A piece is written after every fourth code and after the type's last one. A type
            // with 10 codes gives pieces of 4, 4 and 2, each closed with its own </type>.
            if (++inPiece == CodesPerPiece || code < 0 || code > end) {
                write(QStringLiteral("catalogue"), QStringLiteral("%1-%2.xml").arg(stem).arg(++piece),
                      head + preamble + codes + typeEnd + '\n' + close);
                codes.clear();
                inPiece = 0;
            }
        }
        // -1 when no further type follows, which ends the loop, as does a start found at or past
        // afterTypes.
        type = whole.indexOf(typeStart, end);
    }
}

void catalogueSeeds()
{
    const QDir norm(QStringLiteral(ZZ_SOURCE_DIR "/resources/norm"));
    // entryList filters the folder by these three names, so only the catalogues present there are
    // split. The small fixture catalogue is written whole.
    for (const QString &name : norm.entryList({QStringLiteral("EN_135082_de.xml"), QStringLiteral("DWAM1492.xml"),
                                               QStringLiteral("Isybau2006.xml")}, QDir::Files))
        writeCataloguePieces(name, read(norm.filePath(name)));
    write(QStringLiteral("catalogue"), QStringLiteral("small.xml"), read(QStringLiteral(ZZ_FIXTURES "/en/catalogue.xml")));
}

QVector<PrintElement> letterheadElements()
{
    // Ten elements: index 0 an empty PrintElement, 1 to 7 one of each drawn kind, 8 a group
    // holding 1 to 7, and 9 a group holding that group, so the last one nests two levels deep.
    QImage logo(6, 4, QImage::Format_ARGB32);
    logo.fill(QColor(10, 120, 200));
    QVector<PrintElement> elements;
    elements << PrintElement();
    elements << PrintElement::makePolyline({QPointF(1, 2), QPointF(30, 4), QPointF(12, 40)});
    PrintElement rect = PrintElement::makeRect(QRectF(2, 3, 40, 20));
    QPen dashed(Qt::red, 1.5, Qt::CustomDashLine);
    dashed.setDashPattern({2, 3, 1, 3});
    rect.setPen(dashed);
    QLinearGradient gradient(0, 0, 10, 10);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, Qt::black);
    rect.setBrush(QBrush(gradient));
    elements << rect;
    elements << PrintElement::makeCircle(QPointF(5, 5), 20);
    elements << PrintElement::makeImage(QRectF(0, 0, 30, 30), logo, true, false);
    elements << PrintElement::makeText(QRectF(0, 0, 100, 20), QStringLiteral("Kanal GmbH"), QFont(), Qt::AlignRight, Qt::darkGray, true);
    elements << PrintElement::makeRichText(QRectF(0, 0, 100, 40), QStringLiteral("<b>Kanal</b> GmbH"), false);
    QPainterPath path;
    path.moveTo(1, 1);
    // The path holds a move, a cubic curve, a line and a closed subpath, so it has more than one
    // kind of path element.
    path.cubicTo(5, 10, 20, -3, 30, 8);
    path.lineTo(2, 20);
    path.closeSubpath();
    elements << PrintElement::makePath(path, true);
    PrintElement group = PrintElement::makeGroup(QRectF(10, 10, 200, 80), true);
    // Starts at 1, so the empty element stays out of the group.
    for (int i = 1; i < elements.size(); ++i)
        group.addChild(elements.at(i));
    PrintElement outer = PrintElement::makeGroup(QRectF(0, 0, 300, 100), false);
    outer.addChild(group);
    elements << group << outer;
    return elements;
}

void letterheadSeeds()
{
    const QVector<PrintElement> elements = letterheadElements();
    // One seed per element, element0 to element9, each holding that element's byte form.
    for (int i = 0; i < elements.size(); ++i)
        write(QStringLiteral("letterhead"), QStringLiteral("element%1").arg(i), elements.at(i).toByteArray());
}

void firmSeeds()
{
    // The company is written as an export file (.tks, selector 1) and inside a store file
    // (tsfirm.ini, selector 0). Its custom letterhead is the two-level group from
    // letterheadElements.
    Firm firm;
    firm.setName(QStringLiteral("Kanal GmbH"));
    firm.setAddress(QStringLiteral("<p>Weg 1<br>12345 Stadt</p>"));
    firm.setContact(QStringLiteral("<p>Tel. 0123</p>"));
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    firm.setLogo(logo);
    firm.setCustom(letterheadElements().last().toByteArray());
    firm.setUseCustom(true);
    const QString tks = Fuzz::folder() + QStringLiteral("seed.tks");
    Fuzz::check(firm.exportFile(tks), "the seed company export is written");
    write(QStringLiteral("firmfile"), QStringLiteral("firm.tks"), prefixed(1, read(tks)));

    const QString storeFolder = Fuzz::folder() + QStringLiteral("store/");
    QDir().mkpath(storeFolder);
    // The store holds two companies, the full one and one with only a name, and names the second
    // as current.
    FirmStore store(storeFolder);
    store.addFirm(firm);
    Firm second;
    second.setName(QStringLiteral("Zweite"));
    store.addFirm(second);
    store.setCurrentFirm(QStringLiteral("Zweite"));
    Fuzz::check(store.save(), "the seed company file is written");
    write(QStringLiteral("firmfile"), QStringLiteral("tsfirm.ini"), prefixed(0, read(storeFolder + QStringLiteral("tsfirm.ini"))));
}

} // namespace

// A project of two inspections as the program writes it, the order list of an older folder, and
// the 3D file of a project holding one point.
void projectSeeds()
{
    const QString root = Fuzz::folder() + QStringLiteral("projects");
    // The folder is removed first, so files from an earlier run do not end up in the new project.
    // If Project::create returns nothing, neither the project nor the 3D seed is written.
    QDir(root).removeRecursively();
    QDir().mkpath(root);
    std::unique_ptr<Project> project(Project::create(QStringLiteral("P"), root));
    if (!project)
        return;
    auto *dwa = new DWAM1492;
    dwa->setMainData(header());
    // H1 is created before setFolder points the inspection into it for save.
    QDir().mkpath(project->folder() + QStringLiteral("/H1"));
    dwa->setFolder(project->folder() + QStringLiteral("/H1/"));
    dwa->setFileName(QStringLiteral("H1.xml"));
    Fuzz::check(dwa->save(), "the seed project's inspection is written");
    project->addInspection(dwa);
    Fuzz::check(project->save(), "the seed project is written");
    // The project file is read back after save and gets selector byte 1.
    write(QStringLiteral("project"), QStringLiteral("project.xml"), prefixed(1, read(project->path())));
    // The order lists name the inspections the target puts in the older folder: K1.h (or now and
    // then a video K1.mpg) and K2.xml.
    for (const QString &first : {QStringLiteral("K1.h"), QStringLiteral("K1.mpg")}) {
        // Each order list names K2.xml first, then K1.h or K1.mpg, and is written to order-K1.h or
        // order-K1.mpg with selector byte 0.
        QByteArray order;
        {
            QDataStream stream(&order, QIODevice::WriteOnly);
            // The version is fixed, so the bytes do not depend on the Qt version at hand. The
            // stream goes out of scope at the block's end, before order is used.
            stream.setVersion(QDataStream::Qt_5_15);
            stream << QStringList{QStringLiteral("K2.xml"), first};
        }
        write(QStringLiteral("project"), QStringLiteral("order-") + first, prefixed(0, order));
    }

    // The 3D store belongs to the project just saved and holds a single point at (0.5, 1.0); its
    // file is read from store.path() after save.
    Project3D store;
    store.setProject(project.get());
    store.addObject(std::make_unique<Point>(0.5, 1.0));
    Fuzz::check(store.save(), "the seed 3D file is written");
    write(QStringLiteral("project3d"), QStringLiteral("project3d.xml"), read(store.path()));
}

void configSeeds()
{
    // A settings file with two values set, the colour of class 2 and label text 1, read back from
    // config.filePath() after save.
    const QString folder = Fuzz::folder() + QStringLiteral("config/");
    Config config(folder);
    config.setClassColor(2, QColor(10, 200, 30));
    config.setLabelText(1);
    Fuzz::check(config.save(), "the seed settings are written");
    write(QStringLiteral("config"), QStringLiteral("tsconfig.ini"), read(config.filePath()));
}

void planSeeds()
{
    // A floor plan with ratio 0.02, north angle 0.5 and three elements: a box, a line to (10, 5)
    // and a text.
    GraphicsScene scene;
    FloorPlan plan(&scene);
    plan.setRatio(0.02);
    plan.setNorthAngle(0.5);
    auto *box = new SelectableBoxItem;
    plan.addElement(box);
    plan.addElement(new SelectableLineItem(QPointF(10, 5)));
    plan.addElement(new SelectableTextItem(QStringLiteral("Schacht 1")));
    const QString path = Fuzz::folder() + QStringLiteral("seed.tkp");
    Fuzz::check(plan.save(path), "the seed plan is written");
    write(QStringLiteral("plan"), QStringLiteral("plan.tkp"), read(path));
}

// Markup that the document tree's parser tells apart its own way, each holding end tags that
// close nothing, then a reference to NUL (where Qt's stream reader stops) and nesting past the
// read guard's limit: the shape of a file that once slipped past the guard and overflowed the
// stack. Small, so that mutations of them stay fast.
QList<QPair<QString, QByteArray>> pastTheStreamReader(const QByteArray &element)
{
    // With element "a", closing is 40 copies of "</a>", 160 bytes. deep opens 40 "<a>" after the
    // NUL reference and closes all of them again, so its own nesting balances.
    const QByteArray closing = QByteArray("</" + element + ">").repeated(40);
    const QByteArray deep = "&#0;" + QByteArray("<" + element + ">").repeated(40) + QByteArray("</" + element + ">").repeated(40);
    // Each pair names the shape, which goes into the seed's file name, and holds its markup. The
    // first three hide the stray end tags in an instruction, a comment and CDATA. The last puts
    // "/>" and the NUL reference inside an attribute value and wraps deep in a matching element.
    return {{QStringLiteral("instruction"), "<?pi " + closing + "?>" + deep},
            {QStringLiteral("comment"), "<!-- " + closing + " -->" + deep},
            {QStringLiteral("cdata"), "<![CDATA[" + closing + "]]>" + deep},
            {QStringLiteral("attribute"), "<" + element + " a=\"/>&#0;\">" + deep + "</" + element + ">"}};
}

// Each seed of a target again, with the markup above after the start tag of its document element.
void markupSeeds(const QString &subfolder, const QByteArray &element, int prefixLength = 0)
{
    const QDir folder(target + subfolder);
    for (const QString &name : folder.entryList(QDir::Files)) {
        // Skipping deep- files keeps a second run from feeding this function's own output back
        // into itself.
        if (name.startsWith(QLatin1String("deep-")))
            continue;
        const QByteArray seed = read(folder.filePath(name));
        // The search starts after prefixLength bytes, so a leading selector byte is left out of
        // the markup search.
        int at = prefixLength;
        // The document element's start tag: the first one that is no declaration or instruction.
        while ((at = seed.indexOf('<', at)) >= 0 && at + 1 < seed.size() && (seed.at(at + 1) == '?' || seed.at(at + 1) == '!'))
            ++at;
        // For "<?xml version=\"1.0\"?><a>" the loop steps past the '<' at 0 because '?' follows
        // it, then stops at the '<' of <a>; end is the next '>'. A seed with no such tag, or one
        // ending in '<', is skipped, and the markup goes right after that '>'.
        const int end = at < 0 ? -1 : seed.indexOf('>', at);
        if (end < 0)
            continue;
        // Four variants per seed, named deep-<shape>-<seed name>.
        for (const auto &markup : pastTheStreamReader(element))
            write(subfolder, QStringLiteral("deep-%1-%2").arg(markup.first, name),
                  seed.left(end + 1) + markup.second + seed.mid(end + 1));
    }
}

// The read guard's own target: the markup above inside a document element, one shape as the file
// that overflowed the stack had it (more end tags in the instruction than levels behind it), and
// the documents of the XML targets.
void guardSeeds()
{
    for (const auto &markup : pastTheStreamReader("a"))
        write(QStringLiteral("xmlguard"), markup.first + QStringLiteral(".xml"), "<r>" + markup.second + "</r>");
    const int levels = 40;
    // 50 end tags in the instruction against the 40 levels of nesting after it.
    write(QStringLiteral("xmlguard"), QStringLiteral("instruction-more-end-tags.xml"),
          "<r><?pi " + QByteArray("</a>").repeated(levels + 10) + "?>&#0;" + QByteArray("<a>").repeated(levels)
              + QByteArray("</a>").repeated(levels) + "</r>");
    // Copies every file of six XML targets as <target>-<name>, including the deep- variants made
    // by markupSeeds. The project target, whose seeds begin with a selector byte, is not among
    // them.
    for (const char *xml : {"en135082", "dwam1492", "isybau2006", "dandas", "project3d", "plan"}) {
        const QDir folder(target + QString::fromLatin1(xml));
        for (const QString &name : folder.entryList(QDir::Files))
            write(QStringLiteral("xmlguard"), QString::fromLatin1(xml) + QLatin1Char('-') + name, read(folder.filePath(name)));
    }
}

int main(int argc, char **argv)
{
    // Without a folder argument, prints the usage and exits with 2.
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    // Fuzz::init runs before any seed is made.
    Fuzz::init();
    // target gets its trailing '/' here; every write depends on it.
    target = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    inspectionSeeds();
    catalogueSeeds();
    letterheadSeeds();
    firmSeeds();
    projectSeeds();
    configSeeds();
    planSeeds();
    // markupSeeds reads the seeds the calls above wrote, and guardSeeds copies its output as well,
    // so both keep their place at the end.
    for (const char *inspection : {"en135082", "dwam1492", "isybau2006", "dandas"})
        markupSeeds(QString::fromLatin1(inspection), "a");
    // Project seeds start with a selector byte, hence prefixLength 1.
    markupSeeds(QStringLiteral("project"), "Inspections", 1);
    markupSeeds(QStringLiteral("project3d"), "OBJECTS");
    markupSeeds(QStringLiteral("plan"), "Element");
    guardSeeds();
    return 0;
}
