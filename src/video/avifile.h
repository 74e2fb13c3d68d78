#pragma once

#include <QString>
#include <QtGlobal>

// What an AVI file holds of its first video stream, counted the ways a player finds the frames:
// the counts the headers claim, the video chunks in the file's "movi" lists and the entries of
// its "idx1" index. A file cut off while it was written (a full disk) may still claim all its
// frames in its headers, which are written last, at the start of the file. Reads the structure
// only, never past the end of the file and never trusting a size it has not checked; not a
// demultiplexer. Reads the files libvlc writes: one RIFF chunk however large the file (its sizes
// and offsets past 4 GiB wrapped to 32 bits); the further RIFF chunks ("AVIX") other programs
// add to files of more than 1 GB are not read.
struct AviFile
{
    // Whether the file begins as an AVI file ("RIFF" ... "AVI ").
    bool isAvi = false;
    // Whether the outer RIFF chunk's size is that of the file (rather than more, or less).
    bool riffSizeMatches = false;
    // The total frames of the main header ("avih"); -1 without one.
    qint64 headerFrames = -1;
    // The length of the first video stream's header ("strh"); -1 without a video stream.
    qint64 streamFrames = -1;
    // That stream's chunks ("##dc", "##db") lying whole within the file in the "movi" list, up
    // to the first chunk that does not.
    qint64 chunkFrames = 0;
    // Whether there is an "idx1" index, how many of its entries name that stream, and how many
    // of those point at one of its chunks lying whole within the file.
    bool hasIndex = false;
    qint64 indexFrames = 0;
    qint64 indexFramesInFile = 0;

    bool indexWithinFile() const { return hasIndex && indexFramesInFile == indexFrames; }
    // The frames a player finds whichever way it reads: the chunks, and through the index when
    // there is one.
    qint64 readableFrames() const { return hasIndex ? qMin(chunkFrames, indexFramesInFile) : chunkFrames; }

    // What the file at path holds; all counts empty when it cannot be read or is no AVI file.
    static AviFile read(const QString &path);
};
