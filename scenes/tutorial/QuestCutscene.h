// The scripted quest cutscene: on a rooftop hideout high over the quest
// giver, the enemy cars turn into robots, their boss and two lieutenants
// talk the plan through, and the boss's phone call sends the henchman and
// his gangsters out; 52 s of CutSceneScripter, held on the last camera
// until its timeline ends and the giver hands over to the fight.
#pragma once

class GameObject;
class Transform;

GameObject& BuildScriptedCutscene(const char* name, Transform& parent);
