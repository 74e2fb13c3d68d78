#pragma once

#include "video/pictureturn.h"

#include <QImage>
#include <QString>
#include <QtGlobal>

#include <memory>

class VLCBackend;
class VLCMedia;
class VLCRendererEventWatcher;
class VLCSourceRenderer;
class StillDecoder;
struct StillPicture;

// One video file: its libvlc media and what its reader found out about it (length, picture
// size, frame rate, frame count and a 320 x 180 thumbnail). The properties are read with
// libavformat, the reader the pictures shown at rest come from (see StillDecoder), so that the
// length, the positions and the pictures go by one clock; libvlc only plays the file. They are
// written by preparse() on the metadata thread and read by others once that has reported the end.
class VLCSource
{
public:
    // Where the thumbnail comes from: a third into the video, its first picture (quicker), or
    // nowhere (for a caller that wants the properties only).
    enum class Thumbnail { FromInside, FirstPicture, None };
    static constexpr int kThumbnailWidth = 320;
    static constexpr int kThumbnailHeight = 180;

    VLCSource(VLCBackend *backend, const QString &path);
    virtual ~VLCSource();
    VLCSource(const VLCSource &) = delete;
    VLCSource &operator=(const VLCSource &) = delete;

    virtual bool hasVideo() const { return m_nbVideoTracks > 0; }
    virtual int getNbVideoTracks() const { return m_nbVideoTracks; }

    // Reads the file's properties: length (where its last picture ends), picture size, rate (a
    // missing rate counts as 25), pixel shape, turn and codec, and makes the thumbnail. False
    // when the file holds no video whose first picture can be decoded (a file of sound only, or
    // no video at all).
    bool preparse();
    // Set before the pre-parse starts.
    void setThumbnail(Thumbnail thumbnail) { m_thumbnail = thumbnail; }

    // A new player for this file, reporting to watcher.
    std::unique_ptr<VLCSourceRenderer> createRenderer(VLCRendererEventWatcher *watcher);

    // Frames of a video: its length times its rate, to the nearest frame.
    static qint64 frameCount(qint64 lengthMs, double fps);
    // The rate to count with: a missing or implausible one (below 0.1) counts as 25.
    static double usableFps(double fps);

    float getFps() const { return static_cast<float>(m_fps); }
    qint64 getLength() const { return m_length; }
    unsigned getWidth() const { return m_width; }
    unsigned getHeight() const { return m_height; }
    // The shape the picture is shown in, as "width/height" in lowest terms ("4/3", "16/9"):
    // the picture size times the pixel shape (square when the file names none), turned upright.
    // Empty before the size is known.
    QString displayAspectRatio() const;
    // How the stored pictures lie against upright, as the file tags them.
    PictureTurn::Orientation orientation() const { return m_orientation; }
    // The video's codec as libavcodec names it ("mpeg4" for MPEG-4 Part 2, "h264"); empty when unknown.
    QString videoCodec() const { return m_videoCodec; }
    qint64 getNbFrames() const { return m_nbFrames; }
    // How often its clock starts anew, how many pictures an edit list hides before its start, and
    // whether an index it should have is missing (see StillDecoder::Facts).
    int clockRestarts() const { return m_clockRestarts; }
    qint64 hiddenPictures() const { return m_hiddenPictures; }
    bool indexMissing() const { return m_indexMissing; }
    bool isParsed() const { return m_isParsed; }
    // The thumbnail's 320 x 180 RGB32 pixels, or null without video or thumbnail.
    const uchar *getSnapshot() const;

    VLCMedia *getMedia() const { return m_media.get(); }

private:
    void takeThumbnail(StillDecoder &decoder, const StillPicture &first);

    // Not owned.
    VLCBackend *m_backend;
    QString m_path;
    std::unique_ptr<VLCMedia> m_media;
    unsigned m_width = 0;
    unsigned m_height = 0;
    unsigned m_sarNum = 1;
    unsigned m_sarDen = 1;
    double m_fps = 0.0;
    PictureTurn::Orientation m_orientation = PictureTurn::Orientation::Upright;
    QString m_videoCodec;
    int m_nbVideoTracks = 0;
    qint64 m_length = 0;
    QImage m_snapshot;
    bool m_isParsed = false;
    Thumbnail m_thumbnail = Thumbnail::FromInside;
    qint64 m_nbFrames = 0;
    int m_clockRestarts = 0;
    qint64 m_hiddenPictures = 0;
    bool m_indexMissing = false;
};
