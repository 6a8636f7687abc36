#pragma once

#include <QIcon>
#include <QString>

// An icon drawn from an SVG resource at the size and device pixel ratio it is
// painted at, so it stays sharp at any scaling. The file is read at the first
// paint, not when the icon is made: start-up loads no image plugin and parses
// nothing before the window is on screen.
QIcon Svg_Icon(const QString& resource_path);
