/*
 * Turns a colour role into its enumerator's spelling, so that failed expectations show readable
 * text.
 */
#pragma once

#include "exercise/colour_role.h"

// A colour role by its name, for test messages.
inline const char* ColourName(ColourRole colour)
{
    switch (colour) {
    case ColourRole::clWhite: return "clWhite";
    case ColourRole::clBtnFace: return "clBtnFace";
    case ColourRole::clInactiveCaption: return "clInactiveCaption";
    case ColourRole::clRed: return "clRed";
    case ColourRole::clMaroon: return "clMaroon";
    case ColourRole::clWindowText: return "clWindowText";
    }
    // Reached by a value outside the cases, so the caller still gets printable text.
    return "(no colour role)";
}
