COVERING TWO DEMANDS
two variables, two greater-or-equal rows
2 2
1 1
0
1 2 > 4
3 1 > 6
1 0 10 product one
2 0 10 product two
