# Language level, flags, libraries and the precompiled headers that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF) # moc needs no library, so folders compile side by side
set(CMAKE_AUTOGEN_PARALLEL 2)
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Qml Quick Svg)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
include(GoogleTest)

add_compile_options(-fPIC -Wall -Wextra -Wno-missing-field-initializers -Wno-unqualified-std-cast-call)
# The standard library of Debian 12 trips this warning in its own stable_sort.
add_compile_options(-Wno-deprecated-declarations)
# Rules are stated in 32-bit floats: a fused multiply-add would round them differently on some processors.
add_compile_options(-ffp-contract=off)
# Without the time stamp, ccache can reuse a precompiled header.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(ZINTO_CHECKED=$<BOOL:${ZINTO_CHECKED}>)
if(ZINTO_CHECKED)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
  add_compile_options(-Werror -fno-omit-frame-pointer ${sanitizers})
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

add_library(zinto_base INTERFACE)
target_include_directories(zinto_base INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_link_libraries(zinto_base INTERFACE Qt6::Quick fmt::fmt nlohmann_json::nlohmann_json)

set(common_headers
  <algorithm> <array> <chrono> <coroutine> <deque> <functional> <map> <memory> <optional> <random> <ranges> <set>
  <span> <variant> <vector> <fmt/format.h> <nlohmann/json.hpp> <QAbstractListModel> <QColor> <QDateTime> <QEasingCurve>
  <QImage> <QPointer> <QQmlComponent> <QQuickItem> <QQuickWindow> <QUrl> <QVector3D> <QtQml/qqml.h>)

function(zinto_precompile target)
  file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
  add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/${target}.cpp)
  target_link_libraries(${target} PRIVATE zinto_base)
  target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

zinto_precompile(zinto_pch ${common_headers})
zinto_precompile(zinto_test_pch ${common_headers} <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(zinto_test_pch PRIVATE GTest::gmock)
set_target_properties(zinto_test_pch PROPERTIES EXCLUDE_FROM_ALL ON)
