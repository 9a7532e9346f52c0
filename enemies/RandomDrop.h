// The one pickup a dying enemy leaves: one of six kinds, equally likely.
#pragma once

class Transform;

// 0 health, 1 ammunition, 2 goat, 3 swan, 4 deer, 5 chicken, placed at `at`.
// A kind whose one pickup is already out drops nothing.
void DropRandomPickUp(Transform& at);
