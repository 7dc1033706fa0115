#pragma once

// The table's measures, in world units: x to the right, y up, z away from the player. The launch point is at z = 0.
namespace cube::layout {

inline constexpr float CUBE_SIZE = 0.48f;
inline constexpr float REST_Y = CUBE_SIZE / 2;
inline constexpr float HALF_WIDTH = 1.3f;
inline constexpr float NEAR_Z = -0.6f;
inline constexpr float FAR_Z = 5.6f;
inline constexpr float LID_Y = 2.2f;
// How far the drag goes to each side.
inline constexpr float MAX_X = 1.02f;
inline constexpr float END_LINE_Z = 0.42f;
inline constexpr float LESSON_BORDER_Z = 2.6f;
// A bomb clears the cubes that come this close to where it hits.
inline constexpr float BOMB_RADIUS = 0.95f;

}  // namespace cube::layout
