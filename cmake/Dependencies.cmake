find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_ttf fribidi box2d openal sndfile libcurl libmd)
pkg_check_modules(DRAWING REQUIRED IMPORTED_TARGET librsvg-2.0 cairo pugixml)
