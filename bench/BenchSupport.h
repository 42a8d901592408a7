#pragma once

#include <QByteArray>
#include <QString>

namespace tavrin::bench {

// A list file of the given number of campaigns, each with a title and filesPerCampaign files.
QByteArray makeListFile(int campaigns, int filesPerCampaign);

// The most memory this process has held at once so far, in megabytes.
double peakMegabytes();

// Writes the bytes to the file, replacing it, and waits until they are on the disk.
bool writeAndSync(const QString& path, const QByteArray& bytes);

// Runs the benchmarks named on the command line inside a QApplication, on the offscreen
// platform unless another one is asked for.
int runWithWidgets(int argc, char** argv);

} // namespace tavrin::bench
