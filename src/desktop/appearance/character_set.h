#pragma once

// Makes the C library's character set UTF-8 when the locale from the environment has another
// one (no locale set at all is the C locale, whose set is ASCII).
void useUtf8CharacterSet();
