/*
 * Hands the command line and the game's start function to runProgram.
 */
#include "app/GameApplication.h"
#include "host/desktop/Program.h"

int main(int argc, char** argv) {
    return dunmarrow::desktop::runProgram(argc, argv, dunmarrow::startApplication);
}
