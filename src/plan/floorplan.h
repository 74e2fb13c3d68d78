#pragma once

#include "foundation/filestamp.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <memory>

class GraphicsScene;
class SelectableItem;

// The site plan of a 3D project: its drawn elements, the scale that turns scene units into
// metres and the angle of north. It owns its elements and shows them in a scene; it reads and
// writes the plan file and renders square picture tiles for the ground of the 3D view.
class FloorPlan : public QObject
{
    Q_OBJECT
    // Read by the process-wide plan scale, which follows a plan without knowing this type.
    Q_PROPERTY(double ratio READ ratio NOTIFY ratioChanged)

public:
    enum class SceneOwnership { Borrowed, Owned };

    // Scene units per tile side, and pixels per tile side.
    static constexpr int TileUnits = 500;
    static constexpr int TilePixels = 1000;

    // Shows the elements in the scene (may be null). A borrowed scene (a view's) stays with its
    // owner; an owned one becomes the plan's child and goes with it.
    explicit FloorPlan(GraphicsScene *scene, SceneOwnership ownership = SceneOwnership::Borrowed);
    // Destroys the elements without announcing any scale: whoever follows the plan keeps the
    // scale it had.
    ~FloorPlan() override;

    GraphicsScene *scene() const;
    bool ownsScene() const;
    // The plan becomes the parent of its scene, for a scene handed over from a view.
    void adoptScene();

    // The elements in insertion order.
    QList<SelectableItem *> elements() const;
    // Appends the element, shows it in the scene and takes ownership.
    void addElement(SelectableItem *element);
    // Takes the element out of the scene and the plan and hands it back (null for null).
    std::unique_ptr<SelectableItem> removeElement(SelectableItem *element);
    // Destroys every element and sets the scale back to 1.0 (announced); north stays.
    void clear();

    // Metres per scene unit; a magnitude of at most 1e-12 means not calibrated.
    double ratio() const { return m_ratio; }
    // Stores and announces the ratio, also when it is unchanged.
    void setRatio(double ratio);
    // Angle of north in the caller's unit (radians in the project store); only stored.
    double northAngle() const { return m_northAngle; }
    void setNorthAngle(double angle) { m_northAngle = angle; }

    // Reads a plan file and appends its elements. A missing file changes nothing and is no
    // failure. A file that cannot be read or parsed, or whose elements could not all be read,
    // is reported and remembered: save() then refuses to write over it until allowOverwrite().
    bool load(const QString &path);
    // Writes the plan file in one piece (the old file stays whole on failure), keeping the
    // first "<path>.bak" ever made. Failures are reported; false then.
    [[nodiscard]] bool save(const QString &path);
    // What save() writes, and the file as the plan last read or wrote it.
    QByteArray content() const;
    FileStamp fileStamp() const { return m_fileStamp; }

    bool loadFailed() const { return m_loadFailed; }
    QString loadError() const { return m_loadError; }
    // The user decided to write over a file that failed to load.
    void allowOverwrite() { m_loadFailed = false; }

    // Tiles of 500 x 500 scene units around the centre of the elements: an even count of at
    // least 2 in each direction, numbered from -count/2 to count/2 - 1.
    struct TileGrid
    {
        int columns = 2;
        int rows = 2;
        QPointF centre;
    };
    // Finding the elements' extent walks every item of the scene: whoever makes many tiles
    // takes the grid once and passes it to each.
    TileGrid tileGrid() const;
    // The same walk in steps. A large plan's items (50,000 elements with their hidden handles)
    // take longer to measure than a window may wait for its events, and a scene can only be
    // read on its own thread. Each step looks at the scene's items afresh, so it never touches
    // an item that went since the last one; the walk starts over when the plan's elements or the
    // scene's items changed in number meanwhile. The plan must outlive the walk.
    class TileGridWalk
    {
    public:
        explicit TileGridWalk(const FloorPlan &plan) : m_plan(&plan) {}
        // Measures items until the deadline has passed, at least StepItems of them; true once
        // every item is measured.
        bool step(const QDeadlineTimer &deadline);
        bool isDone() const { return m_done; }
        // The grid of the items measured, tileGrid()'s once the walk is done.
        TileGrid grid() const;

        static constexpr int StepItems = 1024;

    private:
        void restart(int itemCount);

        const FloorPlan *m_plan;
        int m_next = 0;
        int m_itemCount = -1;
        quint64 m_changes = 0;
        bool m_found = false;
        double m_left = 0.0;
        double m_top = 0.0;
        double m_right = 0.0;
        double m_bottom = 0.0;
        bool m_done = false;
    };
    int tileColumns() const;
    int tileRows() const;
    // A 1000 x 1000 picture of the tile; fully transparent outside the counts.
    QImage renderTile(int column, int row) const;
    // The same for a grid taken from this plan since its elements last changed, in the given
    // 32-bit format (for a texture, the byte order it is uploaded in saves a copy).
    QImage renderTile(const TileGrid &grid, int column, int row,
                      QImage::Format format = QImage::Format_ARGB32) const;
    // Paints the band of TileBandRows pixel rows from top (a multiple of TileBandRows) of that
    // picture into tile, a TilePixels square 32-bit picture, clearing those rows first; the other
    // rows stay as they are. renderTile paints band by band, so whoever paints all bands of a
    // tile over time, to split a tile that costs too much at once, gets the very same picture.
    static constexpr int TileBandRows = TilePixels / 10;
    void renderTileRows(const TileGrid &grid, int column, int row, QImage &tile, int top) const;

signals:
    void ratioChanged(double ratio);

private:
    void deleteElements();

    QList<QPointer<SelectableItem>> m_elements;
    // Counts the elements added and removed, for a grid walk to see that the plan changed.
    quint64 m_changes = 0;
    // Owned when it is the plan's child; a borrowed scene may go first, the pointer knows.
    QPointer<GraphicsScene> m_scene;
    double m_ratio = 1.0;
    double m_northAngle = 0.0;
    bool m_loadFailed = false;
    QString m_loadError;
    QString m_failedPath;
    // The plan file as last read or written, for the check before a save replaces it.
    FileStamp m_fileStamp;
};
