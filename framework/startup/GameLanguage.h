/*
 * Numbers the five interface languages from 1, so 0 names none of them.
 */
#pragma once

enum class GameLanguage { English = 1, ChineseSimplified = 2, ChineseTraditional = 3, Japanese = 4, Portuguese = 5 };
