/*
 * Runs the application's InitInstance with the command line, wrapped in runGuarded under the name
 * "vantro".
 */
#include "core/common/guarded_main.h"
#include "ui/qt/base_template_app.h"

namespace {

int mainBody(int argc, char** argv) {
  return vantro::CBaseTemplateApp().InitInstance(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
  return vantro::runGuarded("vantro", [&] { return mainBody(argc, argv); });
}
