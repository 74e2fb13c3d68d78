#pragma once

#include "foundation/filestamp.h"

#include <QByteArray>
#include <QIODevice>
#include <QXmlStreamReader>

#include <cstring>

// A stream reader over a file's bytes already in memory, fed to it in pieces as from the file.
// Handed the bytes whole, Qt's stream reader decodes all of them into one string before its first
// token: a pass that only looks at the start decodes the whole file, and a file of some ten
// megabytes is parsed at less than half the speed of the same file read from its device.
//
// Given a checksum, the reader adds each piece to it as it takes the piece, while the piece is
// still in the processor's cache, and the bytes it never took when it goes: the checksum then
// holds all of the bytes, in order, without a pass over them of its own.
class XmlByteReader : public QXmlStreamReader
{
public:
    explicit XmlByteReader(const QByteArray &bytes, FileStamp::Checksum *checksum = nullptr)
        : m_bytes(bytes, checksum)
    {
        // Unbuffered: the stream reader reads in blocks of its own, which a buffer of the device's
        // would take first (16 kB made for each reader) and copy once more.
        m_bytes.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setDevice(&m_bytes);
    }
    ~XmlByteReader() { m_bytes.sumRest(); }
    XmlByteReader(const XmlByteReader &) = delete;
    XmlByteReader &operator=(const XmlByteReader &) = delete;

private:
    class Source : public QIODevice
    {
    public:
        Source(const QByteArray &bytes, FileStamp::Checksum *checksum)
            : m_bytes(bytes)
            , m_checksum(checksum)
        {
        }
        qint64 size() const override { return m_bytes.size(); }
        void sumRest()
        {
            if (m_checksum && m_summed < m_bytes.size())
                m_checksum->addData(m_bytes.constData() + m_summed, m_bytes.size() - m_summed);
            m_summed = m_bytes.size();
        }

    protected:
        qint64 readData(char *data, qint64 maxSize) override
        {
            const qint64 at = pos();
            const qint64 size = qMin(maxSize, qint64(m_bytes.size()) - at);
            if (size <= 0)
                return 0;
            std::memcpy(data, m_bytes.constData() + at, size_t(size));
            // Each byte once and in order, however the device is read.
            if (m_checksum && at == m_summed) {
                m_checksum->addData(data, size);
                m_summed += size;
            }
            return size;
        }
        qint64 writeData(const char *, qint64) override { return -1; }

    private:
        const QByteArray m_bytes;
        FileStamp::Checksum *m_checksum;
        qint64 m_summed = 0;
    };

    Source m_bytes;
};
