#pragma once

#include <QByteArray>
#include <QString>

// MPEG program streams (.mpg, .vob: the usual recording of inspection cameras) deliver each
// picture well before it is shown: the presentation times of the packets run ahead of the
// clock references of the packs that carry them by the decoder's buffer delay, often half a
// second or more. libvlc reports the latest presentation time its demultiplexer has read, less
// how far its clock has read ahead: in these files its time runs ahead of the picture on screen
// by that delay.
namespace ProgramStream {

// Whether the bytes begin as a program stream: a pack header first.
bool isProgramStream(const QByteArray &start);

// How far ahead of the stream's clock a reader is once it has read the bytes (which may begin
// anywhere in the stream) to their end: the latest presentation time of the packets read less
// the clock reference of the last pack, in ms; -1 when the bytes hold no such pair.
qint64 readLeadMs(const QByteArray &bytes);

// The same for a file read up to the given fraction of its bytes: 0 for a file that is no
// program stream, -1 when it cannot be read or the lead is not known there.
qint64 readLeadMs(const QString &path, double fraction);

} // namespace ProgramStream
