// The game library; subsystems add their sources beside this file.
