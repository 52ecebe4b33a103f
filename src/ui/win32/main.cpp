/*
 * The program's entry point: converts the UTF-16 command line into UTF-8 arguments and runs the
 * application under runGuarded.
 */
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

#include "core/common/guarded_main.h"
#include "ui/win32/base_template_app.h"
#include "ui/win32/win32_text.h"

// The arguments arrive as UTF-16 and go on as UTF-8.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  // wide[0] is the program itself and is kept, since parseCommandLine skips arguments[0].
  for (int i = 0; i < count; ++i) arguments.push_back(vantro::toUtf8(wide[i]));
  ::LocalFree(wide);
  return vantro::runGuarded("vantro",
                            [&] { return vantro::CBaseTemplateApp().InitInstance(arguments); });
}
