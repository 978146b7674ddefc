/*
 * Passes the arguments after the program name to App::Main and returns its exit status.
 */
#include "app/App.h"

int main(int argc, char** argv) { return Plumwick::App::Main({argv + 1, argv + argc}); }
