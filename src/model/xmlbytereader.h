#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QXmlStreamReader>

// A stream reader over a file's bytes already in memory, fed to it in pieces as from the file.
// Handed the bytes whole, Qt's stream reader decodes all of them into one string before its first
// token: a pass that only looks at the start decodes the whole file, and a file of some ten
// megabytes is parsed at less than half the speed of the same file read from its device.
class XmlByteReader : public QXmlStreamReader
{
public:
    explicit XmlByteReader(const QByteArray &bytes)
    {
        m_bytes.setData(bytes);
        m_bytes.open(QIODevice::ReadOnly);
        setDevice(&m_bytes);
    }
    XmlByteReader(const XmlByteReader &) = delete;
    XmlByteReader &operator=(const XmlByteReader &) = delete;

private:
    QBuffer m_bytes;
};
