#pragma once

#include <QGuiApplication>
#include <memory>

namespace robot {

// The application object of a program that uses the rig: on the display when there is one, else off screen.
std::unique_ptr<QGuiApplication> MakeApplication(int& argc, char** argv);

}  // namespace robot
