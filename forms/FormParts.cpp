/*
 * Maps a form to the hub fields that belong to it, so that shared steps can loop over the forms or
 * pick one by value. The result holds references and a pointer into the hub, not copies: setting
 * the flag or a reference through it changes the hub itself, and it must not outlive the hub.
 */
#include "forms/FormParts.h"

#include "session/GameManager.h"

FormParts PartsOf(GameManager& h, Form form) {
    switch (form) {
        case Form::Robot:
            return {h.RobotPlayer, h.RobotCamera, h.RobotControls, &h.RobotTransformationButtons, h.PlayerFrontCamera,
                    h.PlayerRobotMode};
        case Form::Car:
            return {h.CarPlayer, h.CarCamera, h.CarControls, &h.CarTransformationButtons, h.CarFrontCamera,
                    h.PlayerCarMode};
        case Form::FlyingCar:
            return {h.FlyingCarPlayer,   h.FlyingCarCamera,  h.FlyingCarControls, &h.FlyingCarTransformationButtons,
                    h.FlyingFrontCamera, h.PlayerFlightMode};
        case Form::Tiger:
            return {h.TigerPlayer,       h.TigerCamera,     h.TigerControls, &h.TigerTransformationButtons,
                    h.AnimalFrontCamera, h.PlayerTigerMode};
        // Null for the button set, here and for the rickshaw: test it before use, as
        // HideButtonSets does.
        case Form::Bike:
            return {h.BikePlayer, h.BikeCamera, h.BikeControls, nullptr, h.BikeFrontCamera, h.PlayerBikeMode};
        case Form::Rickshaw:
            return {h.RickshawPlayer, h.RickshawCamera,   h.RickshawControls,
                    nullptr,          h.RickshawFrontCam, h.PlayerRickshawMode};
    }
    return PartsOf(h, Form::Robot);  // not reached: every form is listed
}
