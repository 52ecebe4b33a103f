// Writes the uniform templates (plain colour bands) as 24-bit .bmp files named "<id>.bmp".
// Usage: vantro-make-templates [OUTPUT_DIR]   (default: resources/templates)
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/common/guarded_main.h"
#include "core/image/cx_image.h"
#include "core/screen/uniform_templates.h"

namespace {

int mainBody(int argc, char** argv) {
  // The first argument names the output directory; the relative default resolves against the
  // working directory.
  const std::filesystem::path dir = argc > 1 ? argv[1] : "resources/templates";
  std::error_code error;
  // The error_code overload reports failure here instead of throwing; a directory that already
  // exists is no error.
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "vantro-make-templates: cannot create %s: %s\n", dir.string().c_str(),
                 error.message().c_str());
    return 1;
  }
  for (const int id : vantro::UNIFORM_TEMPLATE_IDS) {
    vantro::CxImage image;
    const auto path = dir / (std::to_string(id) + ".bmp");
    // Stops at the first template that fails to convert or save, keeping the files written before
    // it; each written path goes to stdout.
    if (!image.createFromBitmap(vantro::makeUniformTemplate(id)) || !image.saveBmpFile(path)) {
      std::fprintf(stderr, "vantro-make-templates: cannot write %s\n", path.string().c_str());
      return 1;
    }
    std::printf("%s\n", path.string().c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return vantro::runGuarded("vantro-make-templates", [&] { return mainBody(argc, argv); });
}
