/*
 * Runs the program by passing the command line to the application object and returning its exit
 * status.
 */
#include "ui/base_template_app.h"

int main(int argc, char** argv) {
  return vantro::CBaseTemplateApp().InitInstance(argc, argv);
}
