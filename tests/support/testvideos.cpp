/*
 * Makes test videos by running ffmpeg on lavfi graphs, and reads back from them the number each
 * frame shows and the time it is stamped with. generate() is the single path to ffmpeg: it first
 * looks for an earlier result in a cache folder, keyed by a hash of ffmpeg's version and
 * arguments, and stores what it makes there. Frame numbers are painted as ten black or white
 * stripes, and readFrameNumbers() and pictureNumber() read them back from a band across the
 * middle. frameNumbers() and frameTimes() cache what was read, keyed by the file's content.
 * sourceKinds() describes every kind of source, and numberedSource() turns a kind into ffmpeg
 * arguments, plus a cutting, tagging or gluing step for some kinds.
 */
#include "testvideos.h"

#include "support/framestripes.h"
#include "video/stillpicture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSaveFile>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Made videos and what ffmpeg read of them are kept in the build tree, so that the test programs
// that use the same source kinds make and read each only once. Keyed by what made them (ffmpeg's
// version and arguments) or by their bytes and what read them (ffmpeg's version and the readers'
// code); written under a temporary name and renamed, as test programs run side by side.
// $ZZ_TEST_VIDEO_CACHE names another folder: ffmpeg makes the same videos for every build and
// checkout, so the test scripts keep them in one folder for all.
QString cacheFolder()
{
    // The environment variable wins over the folder set at build time; an empty value counts as
    // unset.
    const QString shared = qEnvironmentVariable("ZZ_TEST_VIDEO_CACHE");
    if (!shared.isEmpty())
        return shared;
#ifdef ZZ_TEST_VIDEO_CACHE
    return QStringLiteral(ZZ_TEST_VIDEO_CACHE);
#else
    return QString();
#endif
}

QString cacheEntry(const QByteArray &key, const QString &suffix)
{
    // No key (a file that could not be read): nothing to keep it under.
    if (key.isEmpty() || cacheFolder().isEmpty() || !QDir().mkpath(cacheFolder()))
        return QString();
    // The entry's name is the SHA-1 of the key in hex, so equal keys from different test programs
    // meet in one file. An empty return means nothing is cached, and callers then simply do the
    // work.
    return cacheFolder() + QLatin1Char('/')
           + QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex()) + QLatin1Char('.') + suffix;
}

void keep(const QString &entry, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and renames it only on commit(). A short write is never
    // committed, so another process reading the entry never sees half of it.
    QSaveFile file(entry);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        file.commit();
}

// The ffmpeg that makes and reads the videos: another version makes other bytes and may read
// other frames.
QByteArray ffmpegVersion()
{
    // Worked out once per process. If ffmpeg is missing or does not finish within 30 s, the result
    // is empty, and then no key is made and nothing is cached. Only the first line of the output
    // is kept, the line that names the version.
    static const QByteArray version = [] {
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-version")});
        if (!ffmpeg.waitForFinished(30000))
            return QByteArray();
        const QByteArray output = ffmpeg.readAllStandardOutput();
        return output.left(output.indexOf('\n'));
    }();
    return version;
}

// The bytes of a small file, as the key of what was read from it.
QByteArray contentKey(const QString &path, const char *what)
{
    QFile file(path);
    // An unreadable file or a missing ffmpeg gives an empty key, which means no cache entry.
    if (!file.open(QIODevice::ReadOnly) || ffmpegVersion().isEmpty())
        return QByteArray();
    // The what text keeps the numbers and the times read from the same file under different keys.
    // ZZ_TEST_VIDEO_READERS changes the key whenever the reading code changes.
    return QByteArray(what) + '\n' + ffmpegVersion() + '\n' + ZZ_TEST_VIDEO_READERS + '\n'
           + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

// What makes a video: ffmpeg and its arguments, an input made before named by its bytes (it lies
// in another folder in every run); empty without ffmpeg.
QByteArray generationKey(const QStringList &arguments)
{
    // Key example: for {"-i", "<dir>/upright-x.mov", "-c", "copy"} the key is the version, then
    // "-i", then "file <sha1 hex>", then "-c" and "copy", one per line. A lavfi graph after "-i"
    // is not a file that can be opened, so its text goes into the key as it stands.
    QByteArray key = ffmpegVersion();
    if (key.isEmpty())
        return key;
    for (int i = 0; i < arguments.size(); ++i) {
        key += '\n';
        QFile input(arguments.at(i));
        if (i > 0 && arguments.at(i - 1) == QLatin1String("-i") && input.open(QIODevice::ReadOnly))
            key += "file " + QCryptographicHash::hash(input.readAll(), QCryptographicHash::Sha1).toHex();
        else
            key += arguments.at(i).toUtf8();
    }
    return key;
}

QString generate(const QString &path, const QStringList &arguments)
{
    // The output's suffix is part of the entry name, so the same arguments writing to another
    // container get their own entry.
    const QString cached = cacheEntry(generationKey(arguments), QFileInfo(path).suffix());
    if (!cached.isEmpty() && QFile::exists(cached)) {
        // QFile::copy does not overwrite, so any earlier file at path is removed first. If the
        // copy fails, the video is made afresh below.
        QFile::remove(path);
        if (QFile::copy(cached, path))
            return path;
    }
    QProcess ffmpeg;
    // Errors are merged into one channel so that the failure message can quote what ffmpeg
    // printed.
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")}
                                               + arguments + QStringList{path});
    const bool ran = ffmpeg.waitForFinished(120000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
    // A timeout, a crash, a non-zero exit or a missing output all fail the test and return an
    // empty path, which every caller checks.
    if (!ran || !QFile::exists(path)) {
        QTest::qFail(qPrintable(QStringLiteral("ffmpeg could not make %1: %2").arg(path, QString::fromLocal8Bit(ffmpeg.readAll()))),
                     __FILE__, __LINE__);
        return QString();
    }
    // Only an output that was actually made is stored, read back from disk.
    if (!cached.isEmpty()) {
        QFile made(path);
        if (made.open(QIODevice::ReadOnly))
            keep(cached, made.readAll());
    }
    return path;
}

QStringList source(const QString &size, const QString &rate, double seconds)
{
    // seconds is formatted with QString's default number format, so 4.5 reads "4.5".
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc2=size=%1:rate=%2:duration=%3").arg(size, rate).arg(seconds)};
}

QStringList mpeg4()
{
    return {QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-q:v"), QStringLiteral("5")};
}

QStringList programStream()
{
    return {QStringLiteral("-c:v"), QStringLiteral("mpeg2video"), QStringLiteral("-q:v"), QStringLiteral("4"),
            QStringLiteral("-f"), QStringLiteral("mpeg")};
}

// Frames whose number N shows as ten stripes side by side, each a tenth of the picture wide:
// stripe b is white for a set bit b of N and black for a clear one. The stripes are painted a
// pixel each and widened without smoothing, far quicker than working out every pixel.
QString stripes(int width, int height, const QString &rate, double seconds)
{
    // The 10x2 source has one pixel per bit. geq gives pixel X the luma 235 when bit X of the
    // frame index N is set and 16 when it is clear; for N = 5, stripes 0 and 2 are white. Only ten
    // bits are shown, so numbers repeat after frame 1023. Scaling with nearest-neighbour keeps the
    // stripe edges sharp.
    return QStringLiteral("color=c=black:size=10x2:rate=%1:duration=%2,format=yuv420p,"
                          "geq=lum='if(mod(floor(N/pow(2,X)),2),235,16)':cb=128:cr=128,"
                          "scale=%3:%4:flags=neighbor,setsar=1")
        .arg(rate)
        .arg(seconds)
        .arg(width)
        .arg(height);
}

// The numbered frames of a kind, as a lavfi graph: the stripes over the whole picture, or over
// a band across testsrc2's moving picture (rows 253 to 323 of 576, where the numbers are read).
QString numberedPictures(const TestVideos::SourceKind &kind, const QString &rate, double seconds)
{
    // Without busy content the stripes cover the whole picture.
    if (!kind.busyContent)
        return stripes(kind.width, kind.height, rate, seconds);
    // The band is 70/576 of the height, rounded down to an even number of rows for 4:2:0. For a
    // height of 720: 720 * 70 / 576 = 87, which becomes 86, and the band is laid at row 720 * 253
    // / 576 = 316. The band's own ",setsar=1" is cut off because the band feeds the overlay, and
    // setsar is applied after the overlay.
    const int bandHeight = kind.height * 70 / 576 / 2 * 2;
    return QStringLiteral("testsrc2=size=%1x%2:rate=%3:duration=%4[bg];%5[band];[bg][band]overlay=0:%6,setsar=1")
        .arg(kind.width)
        .arg(kind.height)
        .arg(rate)
        .arg(seconds)
        .arg(stripes(kind.width, bandHeight, rate, seconds).chopped(QStringLiteral(",setsar=1").size()))
        .arg(kind.height * 253 / 576);
}

// Writes to path the head of the AVI file whole up to the first chunk that starts at or after
// 70 % of its bytes: no index follows, and no picture is cut in half.
bool keepAviHead(const QString &whole, const QString &path)
{
    // The whole file is read into memory, so this is meant only for the small test videos.
    QFile in(whole);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    // The first "movi" is taken as the start of the movie list; its chunks follow it.
    const int movi = bytes.indexOf("movi");
    if (movi < 0)
        return false;
    // Reads a little-endian 32-bit value, the size field of an AVI chunk header.
    const auto u32 = [&bytes](int at) {
        return quint32(uchar(bytes[at])) | quint32(uchar(bytes[at + 1])) << 8 | quint32(uchar(bytes[at + 2])) << 16
               | quint32(uchar(bytes[at + 3])) << 24;
    };
    int end = movi + 4;
    // Each chunk is an 8-byte header (id and size) plus its data padded to an even length. The
    // walk stops at the first chunk boundary at or past 70 % of the file; for a 1000-byte file,
    // that is the first boundary at or beyond byte 700.
    while (end + 8 <= bytes.size() && end < bytes.size() * 7 / 10) {
        const quint32 size = u32(end + 4);
        end += 8 + int(size + (size & 1));
    }
    // A walk that reaches or passes the end left nothing to cut off, or the sizes ran past the
    // file, so there is no head to keep.
    if (end >= bytes.size())
        return false;
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes.left(end)) == end;
}

// The rate as ffmpeg takes it: the NTSC rates are whole numbers of frames per 1001 s.
QString rateText(double rate)
{
    // 30000/1001 fps times 1001 gives 30000, close enough to a whole number, so the text is
    // "30000/1001". Whole rates such as 25 or 50 go through QString::number unchanged.
    const double per1001 = rate * 1001;
    if (rate != std::floor(rate) && std::abs(per1001 - std::round(per1001)) < 1e-6)
        return QStringLiteral("%1/1001").arg(qRound64(per1001));
    return QString::number(rate);
}

QStringList lavfi(const QString &graph)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), graph};
}

// Writes to path the tail of the transport stream whole from about 40 % of its bytes on,
// starting at a packet of the video stream (ffmpeg numbers the first stream 0x100): so the tail
// begins inside a group of pictures, and not with the tables that describe the stream.
bool keepTail(const QString &whole, const QString &path)
{
    const int packet = 188;
    QFile in(whole);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    // The start is 40 % of the size, rounded down to a packet boundary; 1,000,000 bytes gives
    // packet 2127, at byte 399876. This assumes packets are aligned from the file's first byte.
    int start = bytes.size() * 2 / 5 / packet * packet;
    // The packet id is the low 5 bits of byte 1 followed by byte 2.
    const auto pid = [&bytes](int at) { return (uchar(bytes[at + 1]) & 0x1f) << 8 | uchar(bytes[at + 2]); };
    while (start + packet <= bytes.size() && pid(start) != 0x100)
        start += packet;
    // Reaching the end without a video packet, or finding no 0x47 sync byte where a packet should
    // start, means the tail cannot be cut.
    if (start + packet > bytes.size() || bytes[start] != 0x47)
        return false;
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes.mid(start)) == bytes.size() - start;
}

// The value of key in a line of ffprobe's compact output ("section|key=value|..."); NaN when it
// is missing or not a number.
double probedValue(const QString &line, const QString &key)
{
    const QString prefix = key + QLatin1Char('=');
    // A field whose value does not parse, such as "N/A", is passed over, and the search goes on to
    // the next field with the same key.
    for (const QString &field : line.split(QLatin1Char('|'))) {
        if (field.startsWith(prefix)) {
            bool ok = false;
            const double value = field.mid(prefix.size()).toDouble(&ok);
            if (ok)
                return value;
        }
    }
    return std::numeric_limits<double>::quiet_NaN();
}

QList<int> readFrameNumbers(const QString &path, QString *errors)
{
    // A band across the middle, as grey levels: each stripe's centre is read over its 16 rows.
    const int width = 720;
    const int rows = 16;
    QProcess ffmpeg;
    // Every frame is scaled to 720x576, whatever its size, and 16 grey rows starting at row 280
    // are kept, inside the numbered band both of full-picture stripes and of busy content.
    // passthrough stops ffmpeg from repeating or dropping frames, so output frame i is decoded
    // frame i.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-vf"),
                  QStringLiteral("scale=720:576,crop=%1:%2:0:280").arg(width).arg(rows), QStringLiteral("-fps_mode"),
                  QStringLiteral("passthrough"), QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
                  QStringLiteral("gray"), QStringLiteral("-")});
    // A timeout fails the test, but the output gathered so far is still parsed.
    if (!ffmpeg.waitForFinished(120000))
        QTest::qFail("ffmpeg did not finish decoding", __FILE__, __LINE__);
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    if (errors)
        *errors = QString::fromLocal8Bit(ffmpeg.readAllStandardError()).trimmed();
    // Each frame is 720 * 16 = 11520 bytes. A trailing piece shorter than that is ignored.
    const int frameBytes = width * rows;
    QList<int> numbers;
    for (int offset = 0; offset + frameBytes <= bytes.size(); offset += frameBytes) {
        const auto *pixels = reinterpret_cast<const uchar *>(bytes.constData() + offset);
        // stripeNumber() comes from framestripes.h and turns one band into a frame number.
        const int number = TestVideos::stripeNumber(pixels, width, rows);
        numbers << number;
    }
    return numbers;
}

QList<double> readFrameTimes(const QString &path)
{
    // The timestamp the decoder settles on, else the one the frame carries.
    QProcess ffprobe;
    // Format start_time is asked for as well, because every frame time is made relative to it at
    // the end.
    ffprobe.start(QStringLiteral("ffprobe"),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                   QStringLiteral("-show_entries"), QStringLiteral("format=start_time:frame=best_effort_timestamp_time,pts_time"),
                   QStringLiteral("-of"), QStringLiteral("compact"), path});
    if (!ffprobe.waitForFinished(120000))
        QTest::qFail("ffprobe did not finish decoding", __FILE__, __LINE__);
    double start = 0;
    QList<double> times;
    const QStringList lines = QString::fromUtf8(ffprobe.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("frame|"))) {
            const double bestEffort = probedValue(line, QStringLiteral("best_effort_timestamp_time"));
            // A frame without a best-effort stamp falls back to its pts. If both are missing, the
            // time stays NaN and is filled in below.
            times << (std::isnan(bestEffort) ? probedValue(line, QStringLiteral("pts_time")) : bestEffort);
        } else if (line.startsWith(QLatin1String("format|"))) {
            const double formatStart = probedValue(line, QStringLiteral("start_time"));
            if (!std::isnan(formatStart))
                start = formatStart;
        }
    }
    // Missing times are filled in from the ones before. The first frame takes the format's start
    // time. Later frames take the previous time plus the previous step, or plus 1/25 s when there
    // is only one earlier time.
    for (int i = 0; i < times.size(); ++i) {
        if (!std::isnan(times[i]))
            continue;
        if (i == 0)
            times[i] = start;
        else
            times[i] = times[i - 1] + (i > 1 ? times[i - 1] - times[i - 2] : 1.0 / 25);
    }
    // A clock that starts anew counts on from the frame before.
    const double restartS = 0.5;
    double shift = 0;
    for (int i = 1; i < times.size(); ++i) {
        const double previous = times.at(i - 1);
        double time = times.at(i) + shift;
        // A drop of more than half a second is taken as a new clock. For times 0, 0.04, 0.08
        // followed by 0.00, the shift becomes 0.08 + 0.04 - 0 = 0.12, so that frame reads 0.12.
        // Shifts add up, so every later frame is moved as well.
        if (time < previous - restartS) {
            const double gap = i > 1 ? previous - times.at(i - 2) : 1.0 / 25;
            shift += previous + gap - time;
            time = previous + gap;
        }
        times[i] = time;
    }
    // Subtracting the start makes a stream written with an offset, such as the transport streams
    // made with -output_ts_offset 15.2, start near 0.
    for (double &time : times)
        time -= start;
    return times;
}

} // namespace

namespace TestVideos {

QString pal(const QString &folder, const QString &name)
{
    // A 4.5-second PAL program stream.
    return shortPal(folder, name, 4.5);
}

QString shortPal(const QString &folder, const QString &name, double seconds)
{
    // testsrc2 pictures, not numbered stripes, at 720x576 and 25 fps, in MPEG-2 in an MPEG program
    // stream.
    return generate(folder + QLatin1Char('/') + name, source(QStringLiteral("720x576"), QStringLiteral("25"), seconds) + programStream());
}

QString cif30(const QString &folder)
{
    // A 3-second 352x288 30 fps MPEG-4 video.
    return cif30(folder, QStringLiteral("cif30.avi"), 3);
}

QString cif30(const QString &folder, const QString &name, double seconds)
{
    return generate(folder + QLatin1Char('/') + name,
                    source(QStringLiteral("352x288"), QStringLiteral("30"), seconds) + mpeg4());
}

QString ntsc(const QString &folder)
{
    // The rate is given as the exact fraction, not as a rounded decimal.
    return generate(folder + QStringLiteral("/ntsc.avi"), source(QStringLiteral("352x240"), QStringLiteral("30000/1001"), 3) + mpeg4());
}

QString numbered(const QString &folder, const QString &name, double seconds, const QStringList &extraArguments)
{
    // extraArguments come after the encoding options and before the output path that generate()
    // adds.
    return generate(folder + QLatin1Char('/') + name,
                    lavfi(stripes(720, 576, QStringLiteral("25"), seconds)) + programStream() + extraArguments);
}

QString beeping(const QString &folder, const QString &name, double seconds)
{
    // Starting at phase 0 on the second, so that the beep is loud from its first samples on.
    const QString beeps = QStringLiteral("aevalsrc=exprs='if(lt(t-floor(t),0.06),0.5*sin(2*PI*(500+250*floor(t))*t),0)'"
                                         ":sample_rate=48000:duration=%1")
                              .arg(seconds);
    // The pictures are input 0 and the beeps input 1. With no -map given, ffmpeg picks one video
    // and one audio stream itself.
    return generate(folder + QLatin1Char('/') + name,
                    lavfi(stripes(720, 576, QStringLiteral("25"), seconds)) + lavfi(beeps)
                        + QStringList{QStringLiteral("-c:v"), QStringLiteral("mpeg2video"), QStringLiteral("-q:v"),
                                      QStringLiteral("4"), QStringLiteral("-c:a"), QStringLiteral("mp2"), QStringLiteral("-b:a"),
                                      QStringLiteral("192k"), QStringLiteral("-f"), QStringLiteral("mpeg")});
}

double beepPitch(int second)
{
    // The beep in second s has the pitch of the aevalsrc expression above: second 2 gives 1000 Hz.
    return 500 + 250 * second;
}

int beepSecond(double hz)
{
    // The inverse of beepPitch(), rounded to the nearest second. A pitch measured within 125 Hz of
    // the true one gives the right second: 1100 Hz gives 2.4, which rounds to 2.
    return static_cast<int>(std::lround((hz - 500) / 250));
}

QList<SourceKind> sourceKinds()
{
    // Splits on single spaces, so option strings must not contain double spaces or quoted values.
    const auto options = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char(' ')); };
    const QStringList h264 = options("-c:v libx264 -preset veryfast -bf 3 -pix_fmt yuv420p");
    const QStringList aac = options("-c:a aac -b:a 128k");
    QList<SourceKind> kinds;

    // Fields not set here keep the defaults of SourceKind; later kinds that copy an earlier one
    // inherit every field they do not set again.
    SourceKind pal;
    pal.name = QStringLiteral("MPEG-2 PAL program stream, interlaced");
    pal.fileName = QStringLiteral("pal.mpg");
    pal.videoCodec = QStringLiteral("mpeg2video");
    pal.audioCodec = QStringLiteral("mp2");
    pal.container = QStringLiteral("mpeg");
    pal.interlaced = true;
    pal.bFrames = true;
    pal.encoding = options("-c:v mpeg2video -q:v 4 -flags +ilme+ildct -top 1 -bf 2 -c:a mp2 -b:a 192k -f mpeg");
    kinds << pal;

    SourceKind mpeg4;
    mpeg4.name = QStringLiteral("MPEG-4 in AVI");
    mpeg4.fileName = QStringLiteral("mpeg4.avi");
    mpeg4.videoCodec = QStringLiteral("mpeg4");
    mpeg4.audioCodec = QStringLiteral("mp3");
    mpeg4.container = QStringLiteral("avi");
    mpeg4.bFrames = true;
    mpeg4.encoding = options("-c:v mpeg4 -bf 2 -q:v 4 -c:a libmp3lame -b:a 128k");
    kinds << mpeg4;

    SourceKind mjpeg;
    mjpeg.name = QStringLiteral("MJPEG in AVI");
    mjpeg.fileName = QStringLiteral("mjpeg.avi");
    mjpeg.videoCodec = QStringLiteral("mjpeg");
    mjpeg.audioCodec = QStringLiteral("pcm_s16le");
    mjpeg.container = QStringLiteral("avi");
    mjpeg.encoding = options("-c:v mjpeg -q:v 3 -pix_fmt yuvj420p -c:a pcm_s16le");
    kinds << mjpeg;

    SourceKind mp4;
    mp4.width = 1280;
    mp4.height = 720;
    mp4.videoCodec = QStringLiteral("h264");
    mp4.audioCodec = QStringLiteral("aac");
    mp4.container = QStringLiteral("mp4");
    mp4.bFrames = true;
    mp4.encoding = h264 + aac;
    mp4.name = QStringLiteral("H.264 in MP4, 25 fps");
    mp4.fileName = QStringLiteral("h264-25.mp4");
    // The same object is pushed three times, its rate changed between pushes. kinds.at(3) is the
    // first copy, the 25 fps one, which later kinds start from.
    kinds << mp4;
    mp4.name = QStringLiteral("H.264 in MP4, 29.97 fps");
    mp4.fileName = QStringLiteral("h264-2997.mp4");
    mp4.rate = 30000.0 / 1001;
    kinds << mp4;
    mp4.name = QStringLiteral("H.264 in MP4, 30 fps");
    mp4.fileName = QStringLiteral("h264-30.mp4");
    mp4.rate = 30;
    kinds << mp4;

    SourceKind mkv = kinds.at(3);
    mkv.name = QStringLiteral("H.264 in Matroska");
    mkv.fileName = QStringLiteral("h264.mkv");
    mkv.container = QStringLiteral("matroska");
    kinds << mkv;

    // Copies the Matroska kind, so it keeps that kind's rate and size. At 25 fps, -g 250 puts key
    // pictures 10 s apart. The offset makes timestamps start near 15.2 s, which readFrameTimes()
    // subtracts again.
    SourceKind ts = mkv;
    ts.name = QStringLiteral("H.264 transport stream, key pictures 10 s apart");
    ts.fileName = QStringLiteral("h264.ts");
    // Long enough for a second key picture.
    ts.seconds = 12;
    ts.container = QStringLiteral("mpegts");
    ts.longKeyframeGap = true;
    ts.encoding = h264 + aac + options("-g 250 -keyint_min 250 -sc_threshold 0 -output_ts_offset 15.2 -f mpegts");
    kinds << ts;

    // Made at 24 s. keepTail() then keeps only the part from about 40 % on.
    SourceKind cut = ts;
    cut.name = QStringLiteral("H.264 transport stream, cut from a longer one");
    cut.fileName = QStringLiteral("h264-cut.ts");
    cut.seconds = 24;
    cut.cutFromLonger = true;
    kinds << cut;

    SourceKind wmv;
    wmv.name = QStringLiteral("WMV in ASF");
    wmv.fileName = QStringLiteral("wmv2.wmv");
    wmv.videoCodec = QStringLiteral("wmv2");
    wmv.audioCodec = QStringLiteral("wmav2");
    wmv.container = QStringLiteral("asf");
    wmv.encoding = options("-c:v wmv2 -q:v 4 -c:a wmav2 -b:a 128k");
    kinds << wmv;

    SourceKind ntsc;
    ntsc.name = QStringLiteral("MPEG-2 NTSC program stream");
    ntsc.fileName = QStringLiteral("ntsc.mpg");
    ntsc.rate = 30000.0 / 1001;
    ntsc.height = 480;
    ntsc.videoCodec = QStringLiteral("mpeg2video");
    ntsc.audioCodec = QStringLiteral("mp2");
    ntsc.container = QStringLiteral("mpeg");
    ntsc.bFrames = true;
    ntsc.encoding = options("-c:v mpeg2video -q:v 4 -bf 2 -c:a mp2 -b:a 192k -f mpeg");
    kinds << ntsc;

    SourceKind mpeg2mp4;
    mpeg2mp4.name = QStringLiteral("MPEG-2 in MP4, no audio");
    mpeg2mp4.fileName = QStringLiteral("mpeg2.mp4");
    mpeg2mp4.videoCodec = QStringLiteral("mpeg2video");
    mpeg2mp4.container = QStringLiteral("mp4");
    mpeg2mp4.bFrames = true;
    mpeg2mp4.encoding = options("-c:v mpeg2video -q:v 4 -bf 2");
    kinds << mpeg2mp4;

    // Without audio, numberedSource() maps only the video.
    SourceKind variable = kinds.at(3);
    variable.name = QStringLiteral("H.264 in MP4, variable rate, no audio");
    variable.fileName = QStringLiteral("h264-vfr.mp4");
    variable.audioCodec.clear();
    variable.variableRate = true;
    variable.encoding = h264;
    kinds << variable;

    SourceKind late = kinds.at(3);
    late.name = QStringLiteral("H.264 in MP4, video 2 s after the audio");
    late.fileName = QStringLiteral("h264-late.mp4");
    late.videoDelay = 2;
    kinds << late;

    SourceKind mpeg1;
    mpeg1.name = QStringLiteral("MPEG-1 program stream");
    mpeg1.fileName = QStringLiteral("mpeg1.mpg");
    mpeg1.width = 352;
    mpeg1.height = 288;
    mpeg1.videoCodec = QStringLiteral("mpeg1video");
    mpeg1.audioCodec = QStringLiteral("mp2");
    mpeg1.container = QStringLiteral("mpeg");
    mpeg1.bFrames = true;
    mpeg1.encoding = options("-c:v mpeg1video -q:v 4 -bf 2 -c:a mp2 -b:a 192k -f mpeg");
    kinds << mpeg1;

    // Copies the transport stream but drops the long key-picture gap and its -g options, and makes
    // it interlaced at 1920x1080.
    SourceKind hd = ts;
    hd.name = QStringLiteral("H.264 1080i transport stream");
    hd.fileName = QStringLiteral("h264-1080i.ts");
    hd.width = 1920;
    hd.height = 1080;
    hd.seconds = 3;
    hd.interlaced = true;
    hd.longKeyframeGap = false;
    hd.encoding = h264 + options("-flags +ildct+ilme -top 1") + aac + options("-f mpegts");
    kinds << hd;

    SourceKind fifty = kinds.at(3);
    fifty.name = QStringLiteral("H.264 in MP4, 50 fps");
    fifty.fileName = QStringLiteral("h264-50.mp4");
    fifty.rate = 50;
    kinds << fifty;

    // Copies the interlaced PAL kind, so its codec fields and rate carry over, but its encoding
    // options are replaced.
    SourceKind narrow = pal;
    narrow.name = QStringLiteral("MPEG-2 704 x 576 program stream, 4:3");
    narrow.fileName = QStringLiteral("mpeg2-704.mpg");
    narrow.width = 704;
    narrow.interlaced = false;
    narrow.encoding = options("-c:v mpeg2video -q:v 4 -bf 2 -aspect 4:3 -c:a mp2 -b:a 192k -f mpeg");
    kinds << narrow;

    SourceKind turned = kinds.at(3);
    turned.name = QStringLiteral("H.264 in QuickTime, turned a quarter");
    turned.fileName = QStringLiteral("h264-turned.mov");
    turned.container = QStringLiteral("mov");
    turned.rotated = true;
    kinds << turned;

    SourceKind hevc = kinds.at(3);
    hevc.name = QStringLiteral("HEVC in MP4");
    hevc.fileName = QStringLiteral("hevc.mp4");
    hevc.videoCodec = QStringLiteral("hevc");
    hevc.encoding = options("-c:v libx265 -preset ultrafast -x265-params log-level=error -tag:v hvc1 -pix_fmt yuv420p") + aac;
    kinds << hevc;

    // Copies the MPEG-4 AVI kind at index 1, keeping its container and codecs but encoding with
    // libxvid.
    SourceKind xvid = kinds.at(1);
    xvid.name = QStringLiteral("XviD in AVI, the last picture unstamped");
    xvid.fileName = QStringLiteral("xvid.avi");
    xvid.encoding = options("-c:v libxvid -bf 2 -g 12 -q:v 4 -c:a libmp3lame -b:a 128k");
    // Each picture is stamped with the decoding stamp of the packet that brings it out, two
    // pictures later (the B-pictures are packed with the picture before them).
    xvid.firstPictureAt = 0.08;
    kinds << xvid;

    // Copies the NTSC kind and sets its rate and height back to PAL, changing only the pixel
    // format.
    SourceKind chroma422 = ntsc;
    chroma422.name = QStringLiteral("MPEG-2 4:2:2 PAL program stream");
    chroma422.fileName = QStringLiteral("mpeg2-422.mpg");
    chroma422.rate = 25;
    chroma422.height = 576;
    chroma422.encoding = options("-c:v mpeg2video -pix_fmt yuv422p -q:v 4 -bf 2 -c:a mp2 -b:a 192k -f mpeg");
    kinds << chroma422;

    // Made as two halves of 3 s each, which numberedSource() writes one after the other.
    SourceKind glued = kinds.at(3);
    glued.name = QStringLiteral("H.264 transport stream of two recordings, the clock starting anew");
    glued.fileName = QStringLiteral("h264-glued.ts");
    glued.seconds = 6;
    glued.container = QStringLiteral("mpegts");
    glued.gluedFromTwo = true;
    glued.encoding = h264 + aac + options("-f mpegts");
    kinds << glued;

    SourceKind edited = kinds.at(3);
    edited.name = QStringLiteral("H.264 in MP4 cut by copying, with an edit list");
    edited.fileName = QStringLiteral("h264-edited.mp4");
    edited.seconds = 5;
    // The whole video is made first; numberedSource() then copies it from 1.3 s on into the file.
    edited.editListCutSeconds = 1.3;
    kinds << edited;

    SourceKind unindexed = kinds.at(1);
    unindexed.name = QStringLiteral("MPEG-4 in AVI without index, cut off");
    unindexed.fileName = QStringLiteral("mpeg4-unindexed.avi");
    unindexed.seconds = 4;
    unindexed.withoutIndex = true;
    // Without B-pictures: a cut behind a picture they are shown before would lose them.
    unindexed.bFrames = false;
    // numberedSource() later cuts this file off with keepAviHead().
    unindexed.encoding = options("-c:v mpeg4 -q:v 4 -c:a libmp3lame -b:a 128k -f avi -seekable 0");
    kinds << unindexed;

    // Busy pictures with key pictures 10 s apart: the encoder squeezes the pictures before each.
    SourceKind busyTs;
    busyTs.name = QStringLiteral("H.264 transport stream, busy pictures, 40 s");
    busyTs.fileName = QStringLiteral("h264-busy.ts");
    busyTs.seconds = 40;
    busyTs.videoCodec = QStringLiteral("h264");
    busyTs.audioCodec = QStringLiteral("aac");
    busyTs.container = QStringLiteral("mpegts");
    busyTs.bFrames = true;
    busyTs.busyContent = true;
    // Unlike the other transport stream, there is no -keyint_min or -sc_threshold, so the encoder
    // may put in extra key pictures.
    busyTs.encoding = options("-c:v libx264 -preset fast -bf 3 -g 250 -pix_fmt yuv420p") + aac + options("-f mpegts");
    kinds << busyTs;

    SourceKind busyMkv = busyTs;
    busyMkv.name = QStringLiteral("H.264 in Matroska, busy pictures, 20 s");
    busyMkv.fileName = QStringLiteral("h264-busy.mkv");
    busyMkv.width = 1280;
    busyMkv.height = 720;
    busyMkv.seconds = 20;
    busyMkv.audioCodec = QStringLiteral("mp3");
    busyMkv.container = QStringLiteral("matroska");
    busyMkv.encoding = options("-c:v libx264 -preset fast -bf 3 -g 250 -pix_fmt yuv420p -c:a libmp3lame -b:a 128k");
    kinds << busyMkv;

    SourceKind uhd = kinds.at(3);
    uhd.name = QStringLiteral("H.264 4K in MP4, key pictures 10 s apart");
    uhd.fileName = QStringLiteral("h264-4k.mp4");
    uhd.width = 3840;
    uhd.height = 2160;
    uhd.encoding = h264 + options("-g 250 -keyint_min 250 -sc_threshold 0") + aac;
    kinds << uhd;

    return kinds;
}

void addKindAndLengthRows()
{
    // A seconds of -1 means the kind's own length, as numberedSource() reads any negative value.
    QTest::addColumn<SourceKind>("kind");
    QTest::addColumn<double>("seconds");
    const QList<SourceKind> kinds = sourceKinds();
    for (const SourceKind &kind : kinds)
        QTest::newRow(qPrintable(kind.name)) << kind << -1.0;
    // Two extra rows on the first kind, the PAL program stream: half a second, and 0.04 s, which
    // is one frame at 25 fps.
    QTest::newRow("half a second") << kinds.first() << 0.5;
    QTest::newRow("a single picture") << kinds.first() << 0.04;
}

QString numberedSource(const QString &folder, const SourceKind &kind, double seconds)
{
    if (seconds < 0)
        seconds = kind.seconds;
    // The video is input 0, the audio (when there is one) input 1.
    QStringList arguments;
    QStringList streams{QStringLiteral("-map"), QStringLiteral("0:v")};
    if (kind.variableRate) {
        // As many frames 40 ms apart as 80 ms apart, together the length.
        const int half = std::max(1, qRound(seconds / 0.12));
        arguments << lavfi(numberedPictures(kind, QStringLiteral("25"), 2 * half / 25.0)
                           + QStringLiteral(",setpts='round(if(lt(N,%1),N*0.04,%2+(N-%1)*0.08)/TB)'").arg(half).arg(half * 0.04));
    } else {
        // -itsoffset delays only the input that follows it, the pictures.
        if (kind.videoDelay > 0)
            arguments << QStringLiteral("-itsoffset") << QString::number(kind.videoDelay);
        // Stored turned a quarter clockwise; the tag added below turns it back.
        arguments << lavfi(numberedPictures(kind, rateText(kind.rate), seconds)
                           + (kind.rotated ? QStringLiteral(",transpose=clock") : QString()));
    }
    // The inputs without the picture, whose graph a glued kind makes in two parts.
    QStringList afterPicture;
    if (!kind.audioCodec.isEmpty()) {
        // The tone lasts the video's delay plus its length, so audio covers the whole file. For a
        // glued kind it lasts half the length, because each half gets its own tone.
        afterPicture << lavfi(QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1")
                                  .arg(kind.videoDelay + (kind.gluedFromTwo ? seconds / 2 : seconds)));
        streams << QStringLiteral("-map") << QStringLiteral("1:a");
    }
    afterPicture << streams;
    arguments << afterPicture;
    // Frames as they are timed: none repeated to keep a constant rate, none made up for the time
    // before a late start.
    if (kind.variableRate || kind.videoDelay > 0)
        arguments << QStringLiteral("-fps_mode") << QStringLiteral("passthrough");
    // The encoding comes last, so its options apply to the output.
    arguments << kind.encoding;

    const QString path = folder + QLatin1Char('/') + kind.fileName;
    // The branches are tried in order, and a kind with several of these flags takes only the first
    // that matches.
    if (kind.rotated) {
        // ffmpeg writes the turn only as it copies a stream.
        const QString upright = generate(folder + QStringLiteral("/upright-") + kind.fileName, arguments);
        if (upright.isEmpty())
            return QString();
        // The upright file is named by its content hash in the cache key, so the copy step is
        // cached across test folders.
        const QString tagged = generate(path, {QStringLiteral("-i"), upright, QStringLiteral("-c"), QStringLiteral("copy"),
                                               QStringLiteral("-metadata:s:v:0"), QStringLiteral("rotate=90")});
        QFile::remove(upright);
        return tagged;
    }
    if (kind.gluedFromTwo) {
        // Each part a recording of its own, its clock starting where the other's does.
        const int frames = static_cast<int>(std::ceil(seconds * kind.rate - 1e-6));
        QByteArray bytes;
        for (int part = 0; part < 2; ++part) {
            const int from = part * frames / 2;
            const int to = (part + 1) * frames / 2;
            // Each half is cut from the full-length graph by frame index. setpts=PTS-STARTPTS
            // makes its timestamps start at 0 again, so the second half's clock restarts. This
            // branch uses neither arguments nor the video delay.
            const QString graph = numberedPictures(kind, rateText(kind.rate), seconds)
                                  + QStringLiteral(",trim=start_frame=%1:end_frame=%2,setpts=PTS-STARTPTS").arg(from).arg(to);
            const QString made = generate(folder + QStringLiteral("/part%1-").arg(part) + kind.fileName,
                                          lavfi(graph) + afterPicture + kind.encoding);
            QFile file(made);
            if (made.isEmpty() || !file.open(QIODevice::ReadOnly))
                return QString();
            bytes += file.readAll();
            file.close();
            QFile::remove(made);
        }
        // The two transport streams are simply concatenated, byte after byte.
        QFile glued(path);
        if (!glued.open(QIODevice::WriteOnly) || glued.write(bytes) != bytes.size()) {
            QTest::qFail(qPrintable(QStringLiteral("cannot write %1").arg(path)), __FILE__, __LINE__);
            return QString();
        }
        return path;
    }
    if (kind.editListCutSeconds > 0) {
        const QString whole = generate(folder + QStringLiteral("/whole-") + kind.fileName, arguments);
        if (whole.isEmpty())
            return QString();
        // -ss before -i with stream copy makes ffmpeg cut without re-encoding and write an edit
        // list.
        const QString cut = generate(path, {QStringLiteral("-ss"), QString::number(kind.editListCutSeconds), QStringLiteral("-i"),
                                            whole, QStringLiteral("-c"), QStringLiteral("copy")});
        QFile::remove(whole);
        return cut;
    }
    if (kind.withoutIndex) {
        const QString whole = generate(folder + QStringLiteral("/whole-") + kind.fileName, arguments);
        if (whole.isEmpty())
            return QString();
        const bool cut = keepAviHead(whole, path);
        QFile::remove(whole);
        if (!cut) {
            QTest::qFail(qPrintable(QStringLiteral("cannot cut %1 off").arg(path)), __FILE__, __LINE__);
            return QString();
        }
        return path;
    }
    if (!kind.cutFromLonger)
        return generate(path, arguments);
    const QString whole = generate(folder + QStringLiteral("/whole-") + kind.fileName, arguments);
    if (whole.isEmpty())
        return QString();
    const bool cut = keepTail(whole, path);
    QFile::remove(whole);
    if (!cut) {
        QTest::qFail(qPrintable(QStringLiteral("cannot cut %1 out of a longer recording").arg(path)), __FILE__, __LINE__);
        return QString();
    }
    return path;
}

QList<int> frameNumbers(const QString &path, QString *errors)
{
    // When errors are wanted, the cache is not used, because a cached entry holds no error text.
    const QString cached = errors ? QString() : cacheEntry(contentKey(path, "numbers"), QStringLiteral("txt"));
    if (!cached.isEmpty()) {
        QFile file(cached);
        if (file.open(QIODevice::ReadOnly)) {
            QList<int> numbers;
            // The cache holds one number per line. A cached empty list reads back as empty.
            for (const QByteArray &line : file.readAll().split('\n')) {
                if (!line.isEmpty())
                    numbers << line.toInt();
            }
            return numbers;
        }
    }
    QList<int> numbers = readFrameNumbers(path, errors);
    // Nothing is stored once the test has failed, so a read cut short by a timeout is never kept.
    if (!cached.isEmpty() && !QTest::currentTestFailed()) {
        QByteArray text;
        for (int number : numbers)
            text += QByteArray::number(number) + '\n';
        keep(cached, text);
    }
    return numbers;
}

QList<double> frameTimes(const QString &path)
{
    const QString cached = cacheEntry(contentKey(path, "continuous times"), QStringLiteral("txt"));
    if (!cached.isEmpty()) {
        QFile file(cached);
        if (file.open(QIODevice::ReadOnly)) {
            QList<double> times;
            for (const QByteArray &line : file.readAll().split('\n')) {
                if (!line.isEmpty())
                    times << line.toDouble();
            }
            return times;
        }
    }
    QList<double> times = readFrameTimes(path);
    if (!cached.isEmpty() && !QTest::currentTestFailed()) {
        QByteArray text;
        for (double time : times)
            text += QByteArray::number(time, 'g', 17) + '\n';
        keep(cached, text);
    }
    return times;
}

int pictureNumber(const QImage &image)
{
    if (image.isNull())
        return -1;
    // As frameNumbers() reads a file: scaled to 720 x 576, a band of 16 rows from row 280.
    const QImage band = image.scaled(720, 576, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .copy(0, 280, 720, 16)
                            .convertToFormat(QImage::Format_Grayscale8);
    QByteArray pixels;
    for (int y = 0; y < band.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(band.constScanLine(y)), band.width());
    return stripeNumber(reinterpret_cast<const uchar *>(pixels.constData()), band.width(), band.height());
}

int frameAt(const QList<double> &times, qint64 positionMs)
{
    int frame = -1;
    for (int i = 0; i < times.size(); ++i) {
        // Times in seconds are rounded to whole microseconds for FramePosition::isDueBy(). All
        // frames are scanned, so the last index it reports as due wins, or -1 when none is due.
        if (FramePosition::isDueBy(std::llround(times.at(i) * 1e6), positionMs))
            frame = i;
    }
    return frame;
}

QList<int> expectedAt25(const QList<double> &times, const QList<int> &numbers, double lengthSeconds)
{
    // Empty or mismatched lists give an empty result.
    if (times.isEmpty() || times.size() != numbers.size())
        return QList<int>();
    double end = lengthSeconds;
    if (end < 0) {
        // Without a length, the end is the last time plus the last step. For times {0, 0.08} that
        // is 0.16 s, which is 4 output frames.
        const double last = times.size() > 1 ? times.last() - times.at(times.size() - 2) : 1.0 / 25;
        end = times.last() + last;
    }
    // A timestamp may be rounded to the millisecond.
    const double slack = 0.001;
    const int frames = static_cast<int>(std::lround(end * 25));
    QList<int> shown;
    int source = -1;
    for (int k = 0; k < frames; ++k) {
        // For times {0, 0.08} and numbers {0, 1}: output frames at 0.00 and 0.04 s show 0, and
        // those at 0.08 and 0.12 s show 1, giving [0, 0, 1, 1]. An output frame before the first
        // timestamp shows 0.
        while (source + 1 < times.size() && times.at(source + 1) <= k / 25.0 + slack)
            ++source;
        shown << (source < 0 ? 0 : numbers.at(source));
    }
    return shown;
}

QList<int> countingTo(int count)
{
    QList<int> numbers;
    // A count of 0 or less gives an empty list.
    for (int i = 0; i < count; ++i)
        numbers << i;
    return numbers;
}

QString soundOnly(const QString &folder, const QString &name)
{
    // Two seconds of a 440 Hz tone in MP2 in an MPEG program stream, with no video stream.
    return generate(folder + QLatin1Char('/') + name,
                    lavfi(QStringLiteral("sine=frequency=440:sample_rate=48000:duration=2"))
                        + QStringList{QStringLiteral("-c:a"), QStringLiteral("mp2"), QStringLiteral("-f"), QStringLiteral("mpeg")});
}

QString randomBytes(const QString &folder, const QString &name)
{
    const QString path = folder + QLatin1Char('/') + name;
    QByteArray bytes(200000, Qt::Uninitialized);
    // A fixed seed gives the same bytes on every run.
    QRandomGenerator generator(16);
    // 200000 is divisible by 4, so fillRange fills every byte.
    generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        QTest::qFail("cannot write the random file", __FILE__, __LINE__);
        return QString();
    }
    return path;
}

bool mostlyNonBlack(const QImage &image)
{
    if (image.isNull())
        return false;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    qint64 lit = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            lit += (qRed(line[x]) + qGreen(line[x]) + qBlue(line[x])) > 60 ? 1 : 0;
    }
    // True only when more than half of the pixels are lit: a 100x100 image needs over 5000.
    return lit * 2 > qint64(rgb.width()) * rgb.height();
}

} // namespace TestVideos
