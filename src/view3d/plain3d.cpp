#include "view3d/plain3d.h"

#include "plan/floorplan.h"
#include "plan/graphicsscene.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <algorithm>

Plain3D::Plain3D(const QSharedPointer<FloorPlan> &plan) : m_plan(plan)
{
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, &Plain3D::paintSlice);
}

QImage Plain3D::defaultTile()
{
    static const QImage tile = [] {
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(Qt::white);
        return image;
    }();
    return tile;
}

double Plain3D::northAngle() const
{
    return m_plan ? m_plan->northAngle() : 0.0;
}

QDomElement Plain3D::domElement(QDomDocument &) const
{
    return QDomElement();
}

void Plain3D::initFromDOMElement(const QDomElement &)
{
}

void Plain3D::buildGeometry()
{
    stopPainting();
    clearMeshes();
    const QVector<float> normals{0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0};
    const QVector<float> texCoords{0, 0, 1, 0, 1, 1, 0, 1};
    const QVector<quint32> indices{0, 1, 2, 0, 2, 3};
    const float side = 0.05f;
    for (int i = 0; i < 20; ++i) {
        for (int j = 0; j < 20; ++j) {
            const int tx = i - 10;
            const int tz = j - 10;
            const float x0 = tx * side, x1 = (tx + 1) * side;
            const float z0 = tz * side, z1 = (tz + 1) * side;
            auto tile = std::make_unique<MeshBuffer>();
            tile->setData({x0, 0, z0, x1, 0, z0, x1, 0, z1, x0, 0, z1}, normals, texCoords, indices);
            tile->setTexture(defaultTile());
            addMesh(std::move(tile));
        }
    }
    if (!m_plan)
        return;
    m_walk = std::make_unique<FloorPlan::TileGridWalk>(*m_plan);
    m_slices.start();
}

void Plain3D::queueTiles(const FloorPlan::TileGrid &grid)
{
    m_grid = grid;
    const int left = -(grid.columns / 2);
    const int top = -(grid.rows / 2);
    const QList<MeshBuffer *> tiles = meshes();
    for (int k = 0; k < tiles.size(); ++k) {
        const int tx = k / 20 - 10;
        const int tz = k % 20 - 10;
        if (tx >= left && tx < left + grid.columns && tz >= top && tz < top + grid.rows)
            m_pending.append(PendingTile{tiles.at(k), tx, tz});
    }
}

void Plain3D::finishTiles()
{
    if (!hasPendingTiles())
        return;
    if (m_walk) {
        m_walk->step(QDeadlineTimer(QDeadlineTimer::Forever));
        queueTiles(m_walk->grid());
        m_walk.reset();
    }
    while (hasPendingTiles())
        paintBand();
    stopPainting();
    emit tilesChanged();
    emit tilesFinished();
}

void Plain3D::paintSlice()
{
    if (m_walk) {
        // The tiles are painted from the next slice on: this one may have used its time.
        if (!m_walk->step(QDeadlineTimer(SliceMilliseconds)))
            return;
        queueTiles(m_walk->grid());
        m_walk.reset();
        return;
    }
    // A band is begun only when, at the pace of the slowest band of this slice, it ends within
    // the slice: a slice outlasts its time by no more than one band misjudged. A tile costs
    // more than a slice when it is dense with elements, and its picture's memory is taken
    // up as it is painted: so tiles are painted band by band.
    QElapsedTimer slice;
    slice.start();
    qint64 slowest = 0;
    do {
        const qint64 begun = slice.nsecsElapsed();
        paintBand();
        slowest = std::max(slowest, slice.nsecsElapsed() - begun);
    } while (hasPendingTiles() && slice.nsecsElapsed() + slowest < SliceMilliseconds * 1000000LL);
    emit tilesChanged();
    if (!hasPendingTiles()) {
        stopPainting();
        emit tilesFinished();
    }
}

void Plain3D::paintBand()
{
    const PendingTile &tile = m_pending.at(m_nextPending);
    // Painted in the bytes' order of the texture upload (red first), which the textures keep as
    // ARGB32 with red and blue swapped: no swapped copy of each picture is made.
    if (m_paintedRows == 0)
        m_picture = QImage(FloorPlan::TilePixels, FloorPlan::TilePixels, QImage::Format_RGBA8888);
    m_plan->renderTileRows(m_grid, tile.column, tile.row, m_picture, m_paintedRows);
    m_paintedRows += FloorPlan::TileBandRows;
    if (m_paintedRows < FloorPlan::TilePixels)
        return;
    m_picture.reinterpretAsFormat(QImage::Format_ARGB32);
    tile.mesh->setTextureForNextRender(m_picture);
    m_picture = QImage();
    m_paintedRows = 0;
    ++m_nextPending;
}

void Plain3D::stopPainting()
{
    m_slices.stop();
    m_walk.reset();
    m_pending.clear();
    m_nextPending = 0;
    m_picture = QImage();
    m_paintedRows = 0;
}
