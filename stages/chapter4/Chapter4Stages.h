#pragma once

// Hands chapter 4's stage classes to the stage factory.
void registerChapter4Stages();
