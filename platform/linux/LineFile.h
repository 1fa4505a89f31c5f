#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace augurix {

// The user's own files of lines (the journal, the notes): appended to a line at a time and
// read back whole. Only a regular file is ever opened, without waiting (a named pipe put in
// a file's place cannot hold the program), and what is read is capped.

// Writes all of `bytes` to `fd`, going on after interruptions. On failure errno says why.
bool WriteAll(int fd, const QByteArray &bytes);

// Adds `line` at the end of the file at `path`, made 0600 in 0700 folders when missing, in
// one write flushed to the disk. A line an earlier write left cut off stays on a line of its
// own. Returns why it failed, in words, or an empty string.
QString AppendLine(const QString &path, const QByteArray &line);

// What reading a file of lines gave: its bytes (no file at all reads as empty), or nothing
// and why in words. The bytes run to one past the cap when the file is larger than the cap.
struct LineFileText {
    std::optional<QByteArray> text;
    QString failure;
};
LineFileText ReadLineFile(const QString &path, qsizetype cap);

} // namespace augurix
