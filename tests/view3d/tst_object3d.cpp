/*
 * Qt Test cases for the 3D scene objects, exercising them only through their public calls and a
 * few mesh helpers from the test support. One group checks the name registry: unique names with
 * six-digit numbered forms, reuse of freed names, taking a name over from its holder, and registry
 * order, which also gives the picking ids. Others check the picking colours, the XML round trip,
 * mesh builders and transforms, mesh validation, drawing without a GL context, and chained
 * pipeline parts. Each test must delete every object it makes, because cleanup checks that the
 * registry is empty after each one.
 */
#include "sceneobjects.h"
#include "view3d/label3d.h"
#include "view3d/manipulatedsystem3d.h"
#include "view3d/pipeline.h"
#include "support/testenv.h"

#include <QDomDocument>
#include <QOpenGLContext>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <map>
#include <memory>

// Each private slot runs as one test; a slot ending in _data feeds rows to the slot of the same
// name, and cleanup runs after every test.
class TestObject3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void namesAreUnique();
    void freedNamesAreGivenAgain_data();
    void freedNamesAreGivenAgain();
    void numberedNamesAreTheFirstFree();
    void loadedNameIsTakenOver();
    void registryGivesPickingIds();
    void registryKeepsOrderWhateverLeaves();
    void pickingColours_data();
    void pickingColours();
    void manipulationSignalsChange();
    void xmlRoundTrip();
    void xmlKeepsWhatIsMissing();
    void disc();
    void box();
    void cylinder();
    void sphere_data();
    void sphere();
    void arrowBar_data();
    void arrowBar();
    void meshTransforms();
    void malformedMeshesAreRecognised();
    void glCallsWithoutContextDoNothing();
    void connectedObjectsChainAndAreLocked();

private:
    TestEnvironment m_env;
    // The first use of the settings may tell about folders it had to create.
    ReporterCapture m_reports;
};

void TestObject3D::initTestCase()
{
    // Every test runs without a current GL context; glCallsWithoutContextDoNothing depends on
    // this.
    QVERIFY(!QOpenGLContext::currentContext());
    // The scale all mesh checks rely on: 1.0 becomes 0.01 scene units, so a disc radius of 2.0
    // yields extents of ±0.02.
    QCOMPARE(Object3D::toUnits(1.0), 0.01);
}

// This runs after each test function, so a test that leaves an object alive or registered fails
// here instead of in its own body.
void TestObject3D::cleanup()
{
    // Every test deletes what it made.
    QVERIFY(Object3D::registry().isEmpty());
}

void TestObject3D::namesAreUnique()
{
    auto first = std::make_unique<BareObject>();
    auto second = std::make_unique<BareObject>();
    // With no name asked for, the bare "object" comes first and the numbered forms follow,
    // starting at _000001.
    QCOMPARE(first->name(), QStringLiteral("object"));
    QCOMPARE(second->name(), QStringLiteral("object_000001"));
    first.reset();
    // Resetting first freed "object", so the next new object gets the bare name back before any
    // higher number.
    BareObject third;
    QCOMPARE(third.name(), QStringLiteral("object"));
    QCOMPARE(Object3D::objectNamed(QStringLiteral("object")), &third);

    // A name asked for without taking it over becomes the next free form.
    third.setName(QStringLiteral("object_000001"));
    // The asked name is held by second, so it becomes the base of a numbered form, and third's old
    // "object" is freed.
    QCOMPARE(third.name(), QStringLiteral("object_000001_000001"));
    QVERIFY(!Object3D::objectNamed(QStringLiteral("object")));
    third.setName(QStringLiteral("Schacht 1"));
    QCOMPARE(third.name(), QStringLiteral("Schacht 1"));
    // uniqueName only reports the next free form; the registry is unchanged and "Schacht 1" still
    // belongs to third.
    QCOMPARE(Object3D::uniqueName(QStringLiteral("Schacht 1")), QStringLiteral("Schacht 1_000001"));
    QCOMPARE(Object3D::uniqueName(QString()), QStringLiteral("object"));
    QCOMPARE(Object3D::objectNamed(QStringLiteral("Schacht 1")), &third);
    QCOMPARE(Object3D::objectNamed(QStringLiteral("object_000001")), second.get());
}

// Worked example for the first row: a to d get object, _000001, _000002 and _000003; deleting c
// frees _000002, so e gets it back and f continues at _000004.
void TestObject3D::freedNamesAreGivenAgain_data()
{
    // Steps separated by ';': "new a" makes object a, "del a" deletes it, "name a X" and
    // "take a X" call setName(X) without and with taking over, "ask X" calls uniqueName(X),
    // "clear" clears the registry. Each step but del and clear gives a name.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("names");
    QTest::newRow("a freed number is the next")
        << QStringLiteral("new a; new b; new c; new d; del c; new e; new f")
        << QStringLiteral("object, object_000001, object_000002, object_000003, object_000002, object_000004");
    QTest::newRow("the bare name freed")
        << QStringLiteral("new a; new b; del a; new c; new d")
        << QStringLiteral("object, object_000001, object, object_000002");
    QTest::newRow("renaming frees the old name")
        << QStringLiteral("new a; new b; new c; name b S; new d; ask object")
        << QStringLiteral("object, object_000001, object_000002, S, object_000001, object_000003");
    QTest::newRow("the holder moved by a take-over")
        << QStringLiteral("new a; name a S; new b; take b S; new c; name c S; del a; name c S; ask S")
        << QStringLiteral("object, S, object, S, object, S_000002, S_000001, S_000002");
    QTest::newRow("names no longer known after clearing")
        << QStringLiteral("new a; new b; new c; clear; new d; new e; del b; del a; new f")
        << QStringLiteral("object, object_000001, object_000002, object, object_000001, object_000002");
    QTest::newRow("empty base")
        << QStringLiteral("new a; new b; name b; name a _000001; ask; del b; new c; ask")
        << QStringLiteral("object, object_000001, _000001, _000001_000001, object, object, _000001");
    QTest::newRow("a numbered-looking name never numbered")
        << QStringLiteral("new a; name a S_000001; new b; name b S; new c; name c S; del a; new d; name d S")
        << QStringLiteral("object, S_000001, object, S, object, S_000002, object, S_000001");
    QTest::newRow("a freed name only like a numbered one")
        << QStringLiteral("new a; name a S; new b; name b S; new c; name c S_0000001; new d; name d S_1; del c; del d; ask S")
        << QStringLiteral("object, S, object, S_000001, object, S_0000001, object, S_1, S_000002");
    QTest::newRow("past six digits")
        << QStringLiteral("new a; name a S; new b; name b S_000001; new c; name c S_999999; new d; name d S_1000000; new e; name e S; del c; new f; name f S; del d; ask S")
        << QStringLiteral("object, S, object, S_000001, object, S_999999, object, S_1000000, object, S_000002, object, S_000003, S_000004");
    QTest::newRow("argument markers in the base")
        << QStringLiteral("new a; name a S%1; new b; name b S%1; new c; name c S%1; del b; new d; name d S%1")
        << QStringLiteral("object, S%1, object, S000001_%2, object, S000002_%2, object, S000001_%2");
}

void TestObject3D::freedNamesAreGivenAgain()
{
    QFETCH(QString, steps);
    QFETCH(QString, names);
    std::map<QString, std::unique_ptr<BareObject>> objects;
    QStringList given;
    for (const QString &step : steps.split(QLatin1Char(';'))) {
        const QStringList words = step.trimmed().split(QLatin1Char(' '));
        const QString verb = words.at(0);
        const QString key = words.value(1);
        // For "ask" the name comes right after the verb, since no object is involved. A missing
        // word comes back from QStringList::value as an empty QString, which is how the "empty
        // base" row passes empty names.
        const QString argument = verb == QLatin1String("ask") ? key : words.value(2);
        if (verb == QLatin1String("new")) {
            // Making a new object under a key already in use would delete the old object through
            // the unique_ptr, so each row uses fresh keys.
            objects[key] = std::make_unique<BareObject>();
            given << objects[key]->name();
        } else if (verb == QLatin1String("del")) {
            // Erasing destroys the object, which removes it from the registry. The check fails if
            // the key was never made.
            QVERIFY2(objects.erase(key) == 1, qPrintable(step));
        } else if (verb == QLatin1String("name") || verb == QLatin1String("take")) {
            QVERIFY2(objects.count(key) == 1, qPrintable(step));
            // The second argument is true only for "take", which takes the name over from its
            // current holder.
            objects[key]->setName(argument, verb == QLatin1String("take"));
            given << objects[key]->name();
        } else if (verb == QLatin1String("ask")) {
            given << Object3D::uniqueName(argument);
        } else {
            QCOMPARE(verb, QStringLiteral("clear"));
            // Clearing forgets the entries without deleting the objects. Their names become free,
            // as the clearing row shows when new objects receive the same names again.
            Object3D::clearRegistry();
        }
        // After every step, each object still registered must be found under its current name, so
        // the name lookup and the objects' own names never drift apart. Objects forgotten by a
        // clear are skipped.
        for (const auto &entry : objects) {
            if (Object3D::registry().contains(entry.second.get()))
                QCOMPARE(Object3D::objectNamed(entry.second->name()), entry.second.get());
        }
    }
    QCOMPARE(given.join(QStringLiteral(", ")), names);
    // The objects are deleted before the final clear, so the registry is empty for cleanup
    // whatever the row did.
    objects.clear();
    Object3D::clearRegistry();
}

void TestObject3D::numberedNamesAreTheFirstFree()
{
    // Many objects of a few bases, freed and made in a mixed order: each new name is the first
    // free form of its base, as counting up from 1 finds it.
    // The object being renamed gives its own name up first.
    const auto firstFree = [](const QString &base, const Object3D *renamed) {
        // A name counts as free if no one holds it or if the renamed object itself holds it,
        // because that object gives its name up before it is given a new one.
        const auto isFree = [renamed](const QString &name) {
            const Object3D *holder = Object3D::objectNamed(name);
            return !holder || holder == renamed;
        };
        if (isFree(base))
            return base;
        for (int counter = 1;; ++counter) {
            // Counter 1 becomes "_000001". Six digits are zero-padded, and larger counters just
            // grow longer.
            const QString candidate = base + QStringLiteral("_%1").arg(counter, 6, 10, QLatin1Char('0'));
            if (isFree(candidate))
                return candidate;
        }
    };
    std::vector<std::unique_ptr<BareObject>> objects;
    const QStringList bases{QStringLiteral("object"), QStringLiteral("Schacht"), QStringLiteral("Schacht_000007")};
    // A fixed seed makes the 3000 steps the same on every run, so a failure can be repeated.
    quint32 seed = 12345;
    const auto next = [&seed](quint32 range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % range;
    };
    for (int i = 0; i < 3000; ++i) {
        // Of the ten outcomes, 0–2 delete a random object, 3–4 rename one to a random base, and
        // the rest create one. Deletes and renames fall through to a create while the list is
        // empty.
        const quint32 action = next(10);
        if (action < 3 && !objects.empty()) {
            objects.erase(objects.begin() + int(next(quint32(objects.size()))));
        } else if (action < 5 && !objects.empty()) {
            BareObject *object = objects.at(next(quint32(objects.size()))).get();
            // The third base already looks numbered, so its own numbered forms look like
            // "Schacht_000007_000001" and must not clash with the plain "Schacht" series.
            const QString base = bases.at(int(next(3)));
            // The expected name is computed before setName, while the registry still shows the
            // object under its old name.
            const QString expected = firstFree(base, object);
            object->setName(base);
            QCOMPARE(object->name(), expected);
        } else {
            const QString expected = firstFree(QStringLiteral("object"), nullptr);
            objects.push_back(std::make_unique<BareObject>());
            QCOMPARE(objects.back()->name(), expected);
        }
    }
}

void TestObject3D::loadedNameIsTakenOver()
{
    // The holder is made first and receives "object", then gives it up for S1, so loaded receives
    // the bare "object" again.
    BareObject holder;
    holder.setName(QStringLiteral("S1"));
    BareObject loaded;
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Object"));
    element.setAttribute(QStringLiteral("Name"), QStringLiteral("S1"));
    // Loading from XML takes the stored name over: the loaded object gets "S1" and the previous
    // holder moves on to the first numbered form.
    loaded.initFromDOMElement(element);
    QCOMPARE(loaded.name(), QStringLiteral("S1"));
    QCOMPARE(holder.name(), QStringLiteral("S1_000001"));
    QCOMPARE(Object3D::objectNamed(QStringLiteral("S1")), &loaded);
    QCOMPARE(Object3D::objectNamed(QStringLiteral("S1_000001")), &holder);
    // Its former name is free again.
    QVERIFY(!Object3D::objectNamed(QStringLiteral("object_000001")));

    // Taking over one's own name changes nothing.
    loaded.setName(QStringLiteral("S1"), true);
    QCOMPARE(loaded.name(), QStringLiteral("S1"));
    QCOMPARE(holder.name(), QStringLiteral("S1_000001"));
}

// A scene closes its objects in another order than they came in; whatever leaves, the rest keep
// their order, before and after the registry closes the gaps left behind.
void TestObject3D::registryKeepsOrderWhateverLeaves()
{
    std::vector<std::unique_ptr<BareObject>> objects;
    // Twelve objects are registered in creation order, which living() rebuilds by walking the
    // vector and skipping emptied slots.
    for (int i = 0; i < 12; ++i)
        objects.push_back(std::make_unique<BareObject>());
    const auto living = [&objects] {
        QList<Object3D *> list;
        for (const auto &object : objects) {
            if (object)
                list << object.get();
        }
        return list;
    };
    // Every third from the front, then the last, then from the back, then what is left.
    for (int i : {0, 3, 6, 9, 11, 10, 8, 1, 2, 4, 5, 7}) {
        // Resetting slot 11 empties the last slot, so a thirteenth object is added there. It must
        // then appear after all survivors, however many earlier slots are empty.
        objects[std::size_t(i)].reset();
        QCOMPARE(Object3D::registry(), living());
        if (!objects.back())
            objects.push_back(std::make_unique<BareObject>()); // one comes while others leave
        QCOMPARE(Object3D::registry(), living());
    }
    objects.clear();
    QVERIFY(Object3D::registry().isEmpty());
}

void TestObject3D::registryGivesPickingIds()
{
    // The registry lists objects in the order they were made, and the index of an object there
    // serves as its picking id.
    auto a = std::make_unique<BareObject>();
    auto b = std::make_unique<BareObject>();
    auto c = std::make_unique<BareObject>();
    QCOMPARE(Object3D::registry(), (QList<Object3D *>{a.get(), b.get(), c.get()}));
    a.reset();
    // Removing a closes the gap, so c moves from index 2 to index 1.
    QCOMPARE(Object3D::registry().indexOf(c.get()), 1);

    // Cleared without deleting: the objects live on, and their names are free.
    Object3D::clearRegistry();
    QVERIFY(Object3D::registry().isEmpty());
    BareObject d;
    QCOMPARE(d.name(), QStringLiteral("object"));
    QCOMPARE(Object3D::registry(), QList<Object3D *>{&d});
    // Deleting a forgotten object leaves the entry of the one that now holds its name.
    const QString bName = b->name();
    // d takes the name while b still exists but is no longer registered. Deleting b afterwards
    // must not remove d's entry under that name.
    d.setName(bName);
    b.reset();
    QCOMPARE(Object3D::objectNamed(bName), &d);
    // Deleting an object that the clear forgot leaves the registry as it is.
    c.reset();
    QCOMPARE(Object3D::registry(), QList<Object3D *>{&d});
}

void TestObject3D::pickingColours_data()
{
    // Each id is spread over three bytes, with blue lowest: 70000 = 1·65536 + 17·256 + 112 gives
    // (1, 17, 112).
    QTest::addColumn<int>("id");
    QTest::addColumn<Vector3D>("bytes");
    QTest::newRow("first object") << 0 << Vector3D(0, 0, 0);
    QTest::newRow("blue only") << 255 << Vector3D(0, 0, 255);
    QTest::newRow("green carries") << 256 << Vector3D(0, 1, 0);
    QTest::newRow("all three") << 70000 << Vector3D(1, 17, 112);
    // 16777214 is the largest id, because all three bytes at 255 mean no object at all.
    QTest::newRow("largest below white") << 16777214 << Vector3D(255, 255, 254);
}

void TestObject3D::pickingColours()
{
    QFETCH(int, id);
    QFETCH(Vector3D, bytes);
    const std::array<float, 3> colour = Object3D::idToColor(id);
    // Every channel is a float in [0, 1], so times 255 it must equal the byte value.
    COMPARE_VECTOR(Vector3D(colour[0], colour[1], colour[2]) * 255.0, bytes, 1e-4);
    // Read back as the bytes the frame buffer holds, the colour gives the id again.
    const Vector3D readBack(std::lround(colour[0] * 255.0f), std::lround(colour[1] * 255.0f),
                            std::lround(colour[2] * 255.0f));
    QCOMPARE(Object3D::colorToId(readBack), id);
    // Pure white reads as -1, meaning no object.
    QCOMPARE(Object3D::colorToId(Vector3D(255, 255, 255)), -1);
}

void TestObject3D::manipulationSignalsChange()
{
    BareObject object;
    QSignalSpy changed(&object, &Object3D::changed);
    // Emitting manipulated on the object's system once must raise changed on the object exactly
    // once.
    emit object.system()->manipulated();
    QCOMPARE(changed.count(), 1);
}

void TestObject3D::xmlRoundTrip()
{
    BareObject object;
    // Quotes, angle brackets and the ampersand in the label text must survive XML escaping through
    // toString and setContent.
    object.setName(QStringLiteral("Schacht \"A\" <1>"));
    object.system()->setPosition(Vector3D(0.125, 0.0, -0.3));
    object.system()->setRotation(Quaternion(Vector3D(0, 1, 0), 0.7));
    object.setLabelText(QStringLiteral("Zulauf & Ablauf"));
    object.label()->setOffset(QPointF(12.5, -40.25));
    object.label()->setVisible(false);
    // Style is not stored.
    object.label()->setBackground(Qt::red);
    object.label()->setPointer(false);

    QDomDocument document;
    const QDomElement element = object.domElement(document);
    QCOMPARE(element.tagName(), QStringLiteral("Object"));
    // The element holds the label first and the system second.
    QCOMPARE(element.firstChildElement().tagName(), QStringLiteral("Label"));
    QCOMPARE(element.firstChildElement().nextSiblingElement().tagName(), QStringLiteral("System"));
    document.appendChild(element);
    QDomDocument reread;
    QVERIFY(reread.setContent(document.toString()));

    // Renaming the source frees the stored name, so the copy gets it unnumbered without a
    // take-over.
    object.setName(QStringLiteral("other"));
    BareObject copy;
    copy.initFromDOMElement(reread.documentElement());
    QCOMPARE(copy.name(), QStringLiteral("Schacht \"A\" <1>"));
    COMPARE_VECTOR(copy.system()->position(), Vector3D(0.125, 0.0, -0.3), 1e-7);
    COMPARE_ROTATION(copy.system()->rotation(), Quaternion(Vector3D(0, 1, 0), 0.7), 1e-6);
    QCOMPARE(copy.labelText(), QStringLiteral("Zulauf & Ablauf"));
    QCOMPARE(copy.label()->offset(), QPointF(12.5, -40.25));
    QVERIFY(!copy.label()->isVisible());
    // Style is not restored: the copy keeps its fresh label's background and pointer, not the red
    // and false set on the source.
    QCOMPARE(copy.label()->background(), QColor(240, 230, 150, 200));
    QVERIFY(copy.label()->hasPointer());
}

void TestObject3D::xmlKeepsWhatIsMissing()
{
    BareObject object;
    object.system()->setPosition(Vector3D(0.5, 0, 0.5));
    object.setLabelText(QStringLiteral("bleibt"));
    QDomDocument document;
    // The element has no attributes or children, so only the name changes. The position and label
    // text are expected to be exactly as before, hence the zero tolerance.
    object.initFromDOMElement(document.createElement(QStringLiteral("Object")));
    // No name is an empty one: the object gets a fresh name.
    QCOMPARE(object.name(), QStringLiteral("object"));
    COMPARE_VECTOR(object.system()->position(), Vector3D(0.5, 0, 0.5), 0.0);
    QCOMPARE(object.labelText(), QStringLiteral("bleibt"));
}

void TestObject3D::disc()
{
    // The disc has one centre-less ring of 60 rim vertices fanned into 59 triangles, lying in the
    // x–z plane at y = 0 and facing +y. Exactly one of those triangles is expected to be
    // degenerate.
    std::unique_ptr<MeshBuffer> disc(Object3D::makeDisc(2.0, 60));
    QCOMPARE(disc->vertexCount(), 60);
    QCOMPARE(disc->triangleCount(), 59);
    QVERIFY(disc->isWellFormed());
    QVERIFY(disc->drawsNormals());
    QVERIFY(!disc->drawsTexCoords());
    const auto extent = meshExtent(*disc);
    COMPARE_VECTOR(extent.first, Vector3D(-0.02, 0, -0.02), 1e-7);
    COMPARE_VECTOR(extent.second, Vector3D(0.02, 0, 0.02), 1e-7);
    // The first rim vertex lies on +z at the radius in units, 0.02.
    COMPARE_VECTOR(meshVertex(*disc, 0), Vector3D(0, 0, 0.02), 1e-9);
    QCOMPARE(inwardTriangles(*disc, [](const Vector3D &) { return Vector3D(0, 1, 0); }), 0);
    QCOMPARE(degenerateTriangles(*disc), 1);
}

void TestObject3D::box()
{
    // The box is centred in x and y but runs from z = 0 back to -0.03. Each face has four vertices
    // of its own, 24 in all, so each face carries its own normal.
    std::unique_ptr<MeshBuffer> box(Object3D::makeBox(2.0, 1.0, 3.0));
    QCOMPARE(box->vertexCount(), 24);
    QCOMPARE(box->triangleCount(), 12);
    QVERIFY(box->drawsNormals());
    COMPARE_VECTOR(meshVertex(*box, 0), Vector3D(-0.01, -0.005, 0), 1e-9);
    const auto extent = meshExtent(*box);
    COMPARE_VECTOR(extent.first, Vector3D(-0.01, -0.005, -0.03), 1e-9);
    COMPARE_VECTOR(extent.second, Vector3D(0.01, 0.005, 0), 1e-9);
    const Vector3D centre(0, 0, -0.015);
    QCOMPARE(inwardTriangles(*box, [&](const Vector3D &p) { return p - centre; }), 0);
    QCOMPARE(degenerateTriangles(*box), 0);
    // Each face's normal is its own outward one.
    for (int t = 0; t < 12; ++t) {
        // The normal is read from the first vertex of each triangle, at three floats per vertex.
        const quint32 v = box->indices()[3 * t];
        const Vector3D normal(box->normals()[int(3 * v)], box->normals()[int(3 * v + 1)],
                              box->normals()[int(3 * v + 2)]);
        COMPARE_VECTOR(windingNormal(*box, t).unitVector(), normal, 1e-9);
    }
}

void TestObject3D::cylinder()
{
    const double radius = 0.5;
    const double height = 2.0;
    std::unique_ptr<MeshBuffer> cylinder(Object3D::makeCylinder(radius, height, 60));
    // The mantle has 120 vertices and each cap 60, giving 240.
    QCOMPARE(cylinder->vertexCount(), 240);
    // 120 on the mantle, 59 on each cap.
    QCOMPARE(cylinder->triangleCount(), 238);
    QVERIFY(cylinder->isWellFormed());
    const auto extent = meshExtent(*cylinder);
    COMPARE_VECTOR(extent.first, Vector3D(-0.005, -0.005, -0.02), 1e-7);
    COMPARE_VECTOR(extent.second, Vector3D(0.005, 0.005, 0), 1e-7);

    // The mantle closes without a seam: its triangles cover the whole side of the 60-gon prism.
    double mantle = 0.0;
    int mantleTriangles = 0;
    for (int t = 0; t < cylinder->triangleCount(); ++t) {
        const quint32 v = cylinder->indices()[3 * t];
        // Cap triangles have normals along ±z; a zero z component marks a mantle triangle.
        if (cylinder->normals()[int(3 * v + 2)] != 0.0f)
            continue;
        ++mantleTriangles;
        // The winding normal is not unit length here, and half its length is taken as the
        // triangle's area.
        mantle += windingNormal(*cylinder, t).norm() / 2.0;
    }
    QCOMPARE(mantleTriangles, 120);
    const double r = Object3D::toUnits(radius);
    // The side of the 60-gon prism is its perimeter, 2·60·r·sin(π/60), times its height: with r =
    // 0.005 and height 0.02 this is about 0.0314 · 0.02.
    const double side = 2.0 * 60 * r * std::sin(M_PI / 60) * Object3D::toUnits(height);
    QVERIFY2(std::fabs(mantle - side) < 1e-6 * side, qPrintable(QString::number(mantle / side)));
}

void TestObject3D::sphere_data()
{
    // The counts follow 10·4ⁿ+2 vertices and 20·4ⁿ triangles: n = 1 gives 42 and 80, n = 3 gives
    // 642 and 1280.
    QTest::addColumn<int>("subdivisions");
    QTest::addColumn<int>("vertices");
    QTest::addColumn<int>("triangles");
    QTest::newRow("icosahedron") << 0 << 12 << 20;
    QTest::newRow("once") << 1 << 42 << 80;
    QTest::newRow("joints and points") << 3 << 642 << 1280;
}

void TestObject3D::sphere()
{
    QFETCH(int, subdivisions);
    QFETCH(int, vertices);
    QFETCH(int, triangles);
    std::unique_ptr<MeshBuffer> sphere(Object3D::makeSphere(1.5, subdivisions));
    // Midpoints are shared between neighbouring triangles.
    QCOMPARE(sphere->vertexCount(), vertices);
    QCOMPARE(sphere->triangleCount(), triangles);
    QVERIFY(sphere->isWellFormed());
    // The normal array is expected to be identical to the position array.
    QCOMPARE(sphere->normals(), sphere->positions());
    const double r = Object3D::toUnits(1.5);
    for (int i = 0; i < sphere->vertexCount(); ++i)
        QVERIFY(std::fabs(meshVertex(*sphere, quint32(i)).norm() - r) < 1e-7);
    QCOMPARE(inwardTriangles(*sphere, [](const Vector3D &p) { return p; }), 0);
    QCOMPARE(degenerateTriangles(*sphere), 0);
    // A second sphere starts afresh.
    std::unique_ptr<MeshBuffer> again(Object3D::makeSphere(1.5, subdivisions));
    QCOMPARE(again->positions(), sphere->positions());
    QCOMPARE(again->indices(), sphere->indices());
}

void TestObject3D::arrowBar_data()
{
    QTest::addColumn<bool>("atStart");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<int>("vertices");
    QTest::addColumn<double>("halfWidth");
    // A plain bar has 4 vertices and 2 triangles, and each head adds 3 vertices and one triangle.
    // The 0.02 m width becomes a half-width of 0.0001 units, and with a head the extent is four
    // times that.
    QTest::newRow("plain bar") << false << false << 4 << 0.0001;
    QTest::newRow("head at the start") << true << false << 7 << 0.0004;
    QTest::newRow("head at the end") << false << true << 7 << 0.0004;
    QTest::newRow("both heads") << true << true << 10 << 0.0004;
}

void TestObject3D::arrowBar()
{
    QFETCH(bool, atStart);
    QFETCH(bool, atEnd);
    QFETCH(int, vertices);
    QFETCH(double, halfWidth);
    // Width in metres, length in scene units.
    std::unique_ptr<MeshBuffer> bar(Object3D::makeArrowBar(0.05, 0.02, atStart, atEnd));
    QCOMPARE(bar->vertexCount(), vertices);
    QCOMPARE(bar->triangleCount(), 2 + (vertices - 4) / 3);
    const auto extent = meshExtent(*bar);
    COMPARE_VECTOR(extent.first, Vector3D(-halfWidth, 0, 0), 1e-9);
    // The length of 0.05 is taken as it is, without conversion to units.
    COMPARE_VECTOR(extent.second, Vector3D(halfWidth, 0, 0.05), 1e-9);
    QCOMPARE(inwardTriangles(*bar, [](const Vector3D &) { return Vector3D(0, 1, 0); }), 0);
    QCOMPARE(degenerateTriangles(*bar), 0);
}

void TestObject3D::meshTransforms()
{
    std::unique_ptr<MeshBuffer> bar(Object3D::makeArrowBar(1.0, 0.0, false, false));
    const QVector<float> normals = bar->normals();
    // A quarter turn about y maps (0, 0, 1) onto +x, and the translation then moves the bar to run
    // from (1, 2, 3) to (2, 2, 3).
    bar->rotate(Quaternion(Vector3D(0, 1, 0), M_PI / 2.0));
    bar->translate(Vector3D(1, 2, 3));
    // The far end (0, 0, 1) turned onto +x, then moved.
    const auto extent = meshExtent(*bar);
    COMPARE_VECTOR(extent.first, Vector3D(1, 2, 3), 1e-6);
    COMPARE_VECTOR(extent.second, Vector3D(2, 2, 3), 1e-6);
    // The bar's normals point along +y, which a turn about y leaves as they are.
    QCOMPARE(bar->normals(), normals);
}

void TestObject3D::malformedMeshesAreRecognised()
{
    const QVector<float> triangle{0, 0, 0, 1, 0, 0, 0, 1, 0};
    MeshBuffer mesh;
    // The arguments are positions, normals, texture coordinates (two per vertex) and indices: 3
    // vertices, with full normal and texture arrays.
    mesh.setData(triangle, {0, 0, 1, 0, 0, 1, 0, 0, 1}, {0, 0, 1, 0, 0, 1}, {0, 1, 2});
    QVERIFY(mesh.isWellFormed());
    QVERIFY(mesh.drawsNormals());
    QVERIFY(mesh.drawsTexCoords());

    // Optional arrays too short for every vertex are not drawn.
    mesh.setData(triangle, {0, 0, 1}, {0, 0, 1, 0, 0}, {0, 1, 2});
    QVERIFY(mesh.isWellFormed());
    QVERIFY(!mesh.drawsNormals());
    QVERIFY(!mesh.drawsTexCoords());

    // An index past the vertices, positions or indices not in whole triples.
    mesh.setData(triangle, {}, {}, {0, 1, 3});
    QVERIFY(!mesh.isWellFormed());
    mesh.setData(triangle.mid(0, 8), {}, {}, {0, 1, 2});
    QVERIFY(!mesh.isWellFormed());
    mesh.setData(triangle, {}, {}, {0, 1, 2, 0});
    QVERIFY(!mesh.isWellFormed());
}

void TestObject3D::glCallsWithoutContextDoNothing()
{
    QVERIFY(!QOpenGLContext::currentContext());
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    {
        std::unique_ptr<MeshBuffer> disc(Object3D::makeDisc(1.0, 8));
        // Without a context the image cannot be uploaded, so it stays pending and the texture id
        // stays 0, even after a render call.
        disc->setTexture(image.rgbSwapped());
        // Kept for the first render with a context.
        QVERIFY(disc->hasPendingTexture());
        QCOMPARE(disc->texture(), 0u);
        disc->render(0, 1, 2);
        QVERIFY(disc->hasPendingTexture());
        QCOMPARE(disc->texture(), 0u);
        // The pending image still reads red through the test helper.
        QCOMPARE(textureColour(*disc), QColor(Qt::red));
    }
    Pipeline pipe(2.0, 0.1);
    // The pipeline's draw calls must return without touching GL and without changing its single
    // mesh.
    pipe.draw(0, 1, -1);
    pipe.drawLabelLine(3.0);
    PipePoint joint(0.1);
    joint.drawLabelLine(3.0);
    QCOMPARE(pipe.meshes().size(), 1);
}

void TestObject3D::connectedObjectsChainAndAreLocked()
{
    auto first = std::make_unique<Pipeline>(2.0, 0.1);
    PipePoint joint(0.1);
    Pipeline second(3.0, 0.1);
    // The two parts report distinct type codes, 3 for a segment and 4 for a joint.
    QCOMPARE(first->type(), 3);
    QCOMPARE(joint.type(), 4);
    joint.linkAfter(first.get());
    second.linkAfter(&joint);
    QCOMPARE(first->next(), &joint);
    QCOMPARE(second.previous(), &joint);
    // The cumulative length of second adds the lengths along the chain: 2.0 + 3.0 = 5.0.
    QCOMPARE(second.cumulativeLength(), 5.0);
    // Linking places the joint in the coordinate system of the part before it.
    QCOMPARE(joint.system()->referenceSystem(), first->system());

    // The mouse can not move them.
    first->system()->setPosition(Vector3D(1, 0, 0));
    joint.system()->setTranslation(Vector3D(0, 0, -0.02));
    first->system()->translate(Vector3D(0, 1, 0));
    first->system()->rotate(Quaternion(Vector3D(0, 1, 0), 1.0));
    COMPARE_VECTOR(first->system()->position(), Vector3D(1, 0, 0), 0.0);
    COMPARE_ROTATION(first->system()->rotation(), Quaternion(), 0.0);

    // Deleting a link leaves no dangling neighbour, and the next one keeps its place.
    const Vector3D jointPosition = joint.system()->position();
    // Deleting the first link clears the joint's back link and reference system, and converts the
    // joint's position so it stays where it was in the world.
    first.reset();
    QVERIFY(!joint.previous());
    QVERIFY(!joint.system()->referenceSystem());
    COMPARE_VECTOR(joint.system()->position(), jointPosition, 1e-12);

    // Neither is stored.
    QDomDocument document;
    // Chained parts produce a null element, so they are left out of a saved scene.
    QVERIFY(second.domElement(document).isNull());
    QVERIFY(joint.domElement(document).isNull());
    // A joint's mesh is that of a ball of its radius; a segment's a cylinder of its length.
    QCOMPARE(joint.meshes().first()->triangleCount(), 1280);
    QVERIFY(std::fabs(meshExtent(*second.meshes().first()).first.z + 0.03) < 1e-9);
}

// QTEST_MAIN builds the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestObject3D)
#include "tst_object3d.moc"
