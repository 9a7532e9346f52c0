// The robot's web shooter and the web it throws.
#pragma once

class GameObject;

// A web shooter on `robot`, aiming with `camera`: webs leave its right hand.
void BuildRobotWebShooter(GameObject& robot, GameObject& camera);
