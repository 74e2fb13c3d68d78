# Most of its functions finalize real videos: beside a busy loop per core the whole of them came
# near their time limit, so they are tested in two processes side by side, each a part of them.
zz_split_test(2)
