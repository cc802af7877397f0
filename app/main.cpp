/*
 * Passes the process arguments to the application and returns its status.
 */
#include "Application.hpp"

int main(int argc, char** argv) {
    return silkline::app::Main(argc, argv);
}
