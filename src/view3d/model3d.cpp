/*
 * Loads a model from an XML file into meshes: each "object" element under the document root
 * becomes one MeshBuffer, filled from its "vertices", "normals", "uvs" and "faces" children and an
 * optional base64 "texture". The readers take exactly as many numbers as the element's count
 * attribute announces. They hand back an empty array when fewer numbers are present. Objects whose
 * mesh is not well formed are logged and left out, while the others in the file still load.
 */
#include "view3d/model3d.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>

namespace {

// The count the element announces; a negative or unreadable one is 0.
int announcedCount(const QDomElement &element)
{
    bool ok = false;
    const int count = element.attribute(QStringLiteral("count")).toInt(&ok);
    return ok && count > 0 ? count : 0;
}

QStringList numbers(const QDomElement &element)
{
    // Splits at the space character only, dropping the empty pieces that runs of spaces leave; a
    // piece that does not parse later reads as 0.
    return element.text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QImage readTexture(const QDomElement &element)
{
    // The text is base64 of a QImage written with QDataStream. A stream error or a null image
    // gives a null QImage; any other image comes back as ARGB32 with its red and blue channels
    // swapped.
    QByteArray bytes = QByteArray::fromBase64(element.text().toLatin1());
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    stream.setVersion(17);
    QImage image;
    stream >> image;
    if (stream.status() != QDataStream::Ok || image.isNull())
        return QImage();
    return image.convertToFormat(QImage::Format_ARGB32).rgbSwapped();
}

} // namespace

Model3D::Model3D(const QString &fileName) : m_fileName(fileName)
{
}

QDomElement Model3D::domElement(QDomDocument &) const
{
    return QDomElement();
}

void Model3D::initFromDOMElement(const QDomElement &)
{
}

QVector<float> Model3D::readFloats(const QDomElement &element, float factor)
{
    const int count = announcedCount(element);
    const QStringList parts = numbers(element);
    QVector<float> values;
    // Too few numbers give an empty array, and surplus ones are ignored: count="3" over "1 2 3 4"
    // with factor 0.01 yields 0.01, 0.02 and 0.03.
    if (parts.size() < count)
        return values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.append(parts[i].toFloat() * factor);
    return values;
}

QVector<quint32> Model3D::readIndices(const QDomElement &element)
{
    const int count = announcedCount(element);
    const QStringList parts = numbers(element);
    QVector<quint32> values;
    if (parts.size() < count)
        return values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.append(parts[i].toUInt());
    return values;
}

void Model3D::buildGeometry()
{
    // A missing file leaves the meshes built before in place; an unreadable or unparsable one is
    // found only after they are cleared.
    if (m_fileName.isEmpty() || !QFile::exists(m_fileName))
        return;
    clearMeshes();
    QFile file(m_fileName);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file)) {
        qDebug() << "Model file can not be read:" << m_fileName;
        return;
    }
    // Counts every object from 0, left out or not, so a log line names an object by its place in
    // the file; a repeated child tag overrides the earlier one.
    int number = 0;
    for (QDomElement object = document.documentElement().firstChildElement(QStringLiteral("object"));
         !object.isNull(); object = object.nextSiblingElement(QStringLiteral("object")), ++number) {
        QImage texture;
        QVector<float> positions, normals, texCoords;
        QVector<quint32> faces;
        for (QDomElement child = object.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            const QString tag = child.tagName();
            if (tag == QLatin1String("texture"))
                texture = readTexture(child);
            else if (tag == QLatin1String("vertices"))
                positions = readFloats(child, 0.01f);
            else if (tag == QLatin1String("normals"))
                normals = readFloats(child, 1.0f);
            else if (tag == QLatin1String("uvs"))
                texCoords = readFloats(child, 1.0f);
            else if (tag == QLatin1String("faces"))
                faces = readIndices(child);
        }
        auto mesh = std::make_unique<MeshBuffer>();
        mesh->setData(positions, normals, texCoords, faces);
        if (!mesh->isWellFormed()) {
            qDebug() << "Model object" << number << "of" << m_fileName
                     << "left out: its positions or faces do not fit its vertices";
            continue;
        }
        mesh->setTexture(texture);
        addMesh(std::move(mesh));
    }
}
