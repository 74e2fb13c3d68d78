#pragma once

#include <QVector>
#include <QtGlobal>

// Places the pictures a decoder delivers on the timeline of a copy: at the file's own rate they
// lie exactly one picture apart, whatever jitter their stamps have; a longer gap between stamps
// (a file whose rate varies, or a rate announced wrongly) is kept. A missing stamp, one that
// goes back, or one that jumps by more than kMaxGapUs counts as one picture: decoders stamp some
// pictures wrongly (the first of an H.264 stream, B-pictures of MPEG-4 in AVI), and the picture
// after such a one is measured from where that one belonged. The first picture's stamp is not
// used at all, and at the end of the length the file announces a gap counts only where the rate
// was that slow already: the pictures a decoder hands out last are stamped least reliably.
class FrameTimeline
{
public:
    static constexpr qint64 kMaxGapUs = 10000000;
    // A stamp this far before the picture before: the clock has started anew.
    static constexpr qint64 kRestartUs = 500000;

    struct Placement
    {
        // Where the picture lies, in microseconds from the first picture (which lies at 0).
        qint64 timeUs;
        // Where its stamp alone puts it, from the first stamped picture, without any limit on a
        // gap forward (a picture without a stamp one picture after the previous one; over a
        // clock that starts anew, counted on from the previous one).
        qint64 stampedUs;
        // Whether that lies at or after the end of the announced length (less two pictures).
        bool pastLength;
    };

    // lengthUs: the length the file announces.
    FrameTimeline(double fps, qint64 lengthUs);

    // Places the next picture, stamped at stampUs (microseconds on any clock; < 1: none).
    Placement place(qint64 stampUs);
    // The length of one picture at the file's rate, in microseconds.
    double frameUs() const { return m_frameUs; }
    void reset();

private:
    double m_frameUs;
    qint64 m_lengthUs;
    // The previous picture's time and its distance from the one before; negative before the first.
    double m_lastSpacing = -1.0;
    double m_last = -1.0;
    // The stamp the previous picture had, or should have had; negative while none is known.
    double m_lastStamp = -1.0;
    // The first stamp, and the stamped time of the previous picture.
    qint64 m_firstStamp = -1;
    qint64 m_firstStampedAt = 0;
    qint64 m_lastStamped = 0;
};

// Finds the end of a file that is decoded twice in a row (its decoder is then made to hand out
// the pictures it still holds at the end of the first pass): the second pass begins with the
// same pictures as the first, bit for bit. Pictures are given in order with their index, a hash
// of their bytes and whether they lie at or after the end of the length the file announces
// (only those can be the second pass). The second pass may begin without its first picture or
// two (a decoder drops pictures it cannot stamp).
class SecondPassFinder
{
public:
    // How many pictures of the first pass are remembered, how many have to match, and how many
    // in a row the second pass may lack.
    static constexpr int kRemembered = 8;
    static constexpr int kMatching = 3;
    static constexpr int kSkipped = 2;

    void add(qint64 index, quint64 hash, bool pastLength);
    // The decoder ended: a second pass that has begun but could not be matched whole counts.
    void finish();
    // The index of the first picture of the second pass; -1 while not known.
    qint64 boundary() const { return m_boundary; }
    // Pictures before this index belong to the first pass for sure (all of them once the
    // boundary is known, or when no second pass can have begun yet).
    qint64 settledBefore() const;

    // A hash of a picture's bytes.
    static quint64 hash(const quint8 *bytes, quint32 size);

private:
    struct Entry
    {
        qint64 index;
        quint64 hash;
    };
    // Whether the pictures from position start of m_tail on repeat the first pass's; matched
    // receives how many were compared.
    bool matchesFrom(int start, int *matched) const;
    // The first position in m_tail where the second pass may begin, -1 when none.
    int firstCandidate(bool complete) const;

    QVector<quint64> m_first;
    QVector<Entry> m_tail;
    qint64 m_next = 0;
    qint64 m_boundary = -1;
};
