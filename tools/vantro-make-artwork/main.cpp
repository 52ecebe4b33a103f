// Paints the user interface's artwork (skin, buttons, hint marker, icons) and writes it, named
// by resource id, with the desktop entry beside it. The same sources give the same bytes on
// every run, so the files can be kept in the repository and checked against this program.
// Usage: vantro-make-artwork [OUTPUT_DIR] [--preview PNG]   (default: resources/ui)
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "art_fonts.h"
#include "artwork_set.h"
#include "image_files.h"
#include "preview.h"

namespace {

constexpr const char* FONT_FOLDER = "/usr/share/fonts/truetype/dejavu";

int fail(const QString& message) {
  std::fprintf(stderr, "vantro-make-artwork: %s\n", qPrintable(message));
  return 1;
}

bool writeText(const QString& text, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray bytes = text.toUtf8();
  return file.write(bytes) == bytes.size();
}

}  // namespace

namespace {

int mainBody(int argc, char** argv) {
  // Painting needs no display; the offscreen platform keeps the desktop's settings out.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);

  QString outputDir = "resources/ui";
  QString previewPath;
  const QStringList arguments = application.arguments().mid(1);
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--preview" && i + 1 < arguments.size()) {
      previewPath = arguments[++i];
    } else if (arguments[i].startsWith("-")) {
      return fail("usage: vantro-make-artwork [OUTPUT_DIR] [--preview PNG]");
    } else {
      outputDir = arguments[i];
    }
  }

  art::ArtFonts fonts;
  QString missing;
  if (!art::loadArtFonts(FONT_FOLDER, fonts, missing)) {
    return fail("cannot load the font " + missing + " (Debian package fonts-dejavu-core)");
  }

  const QDir dir(outputDir);
  const std::vector<art::ArtFile> files = art::makeArtworkSet(fonts);
  for (const art::ArtFile& file : files) {
    const QString path = dir.filePath(file.name);
    const bool written =
        QDir().mkpath(QFileInfo(path).path()) &&
        (file.format == art::ArtFile::Format::Bmp24 ? art::writeBmp24(file.image, path)
                                                    : art::writePng(file.image, path));
    if (!written) return fail("cannot write " + path);
    std::printf("%s\n", qPrintable(path));
  }
  const QString desktopPath = dir.filePath("vantro.desktop");
  if (!writeText(art::desktopEntry(), desktopPath)) return fail("cannot write " + desktopPath);
  std::printf("%s\n", qPrintable(desktopPath));

  if (!previewPath.isEmpty() && !art::writePreview(files, fonts, previewPath)) {
    return fail("cannot write " + previewPath);
  }
  return 0;
}

}  // namespace

// Nothing thrown may end the tool with an abort: one line and exit status 1 instead.
int main(int argc, char** argv) {
  try {
    return mainBody(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vantro-make-artwork: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "vantro-make-artwork: unexpected failure\n");
  }
  return 1;
}
