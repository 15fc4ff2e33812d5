#pragma once

#include "exercise/colour_role.h"

// A colour role by its name, for test messages.
inline const char* colourName(ColourRole colour)
{
    switch (colour) {
    case ColourRole::Background: return "Background";
    case ColourRole::TaskFace: return "TaskFace";
    case ColourRole::AnswerFace: return "AnswerFace";
    case ColourRole::Wrong: return "Wrong";
    case ColourRole::Heading: return "Heading";
    case ColourRole::Text: return "Text";
    }
    return "(no colour role)";
}
